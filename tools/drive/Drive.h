#pragma once

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Math.h"

namespace tools::inline drive {

using namespace engine;

/// Ends the running command with a message for whoever wrote it.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tools::inline drive
