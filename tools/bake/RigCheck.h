#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools::inline bake {

/// Reads every rig in the baked folder as the game will, with its clip libraries and the pictures of all its skins.
/// A rig is copied, not baked, and may be broken by an edit of its own or of a drawing that it names, so this runs
/// after every bake. Gives each problem, with its file and line where they are known.
std::vector<std::string> CheckRigs(const std::filesystem::path& bakedFolder);

}  // namespace tools::inline bake
