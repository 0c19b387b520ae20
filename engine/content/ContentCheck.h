#pragma once

#include <string>
#include <vector>

namespace engine::inline content {

/// Loads every scene, template and asset without running any of it, and gives the problems found, each with its file
/// and line. The start-up hooks must have run, and no scene may be loaded.
std::vector<std::string> CheckContent();

}  // namespace engine::inline content
