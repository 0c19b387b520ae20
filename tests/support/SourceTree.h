#pragma once

#include <filesystem>

namespace tests {

/// The project's root folder, for fixtures and golden images.
std::filesystem::path SourceDir();

}  // namespace tests
