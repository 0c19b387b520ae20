#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine::inline core {

/// A class's name without its namespaces and template arguments.
std::string TypeName(const std::type_info& type);

/// Whether the class or one of its bases has this plain name.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view name);

}  // namespace engine::inline core
