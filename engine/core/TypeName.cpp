/*
 * Turns type information into plain class names and searches a class's bases by such a name, using
 * the Itanium C++ ABI's runtime types.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

namespace engine::inline core {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Falls back to the raw name if demangling fails.
    std::string_view name = demangled ? demangled.get() : type.name();
    // Template arguments go first, as they may hold scopes of their own: a::Box<b::Item> becomes
    // a::Box, then Box.
    name = name.substr(0, name.find('<'));
    if (const size_t scope = name.rfind("::"); scope != name.npos) name.remove_prefix(scope + 2);
    return std::string(name);
}

bool IsOrDerivesFrom(const std::type_info& type, std::string_view name) {
    // The search of the raw name is cheap and spares most classes the demangling.
    if (std::string_view(type.name()).find(name) != name.npos && TypeName(type) == name) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, name);
    }
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    // The plus turns the array, declared with one element, into a pointer to all the bases. A
    // class without bases has neither type and gives false.
    return multiple && std::ranges::any_of(std::span(+multiple->__base_info, multiple->__base_count),
                                           [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, name); });
}

}  // namespace engine::inline core
