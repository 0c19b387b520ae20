#pragma once

#include <filesystem>

namespace engine::inline platform {

/// The folder that the running program lies in, wherever it was started from.
std::filesystem::path ProgramFolder();

}  // namespace engine::inline platform
