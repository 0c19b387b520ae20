#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/drive/Drive.h"

namespace tools::inline drive {

/// Reads a `.save` file: `KEY = VALUE` lines, where an indented line carries on the value above it, `include NAME`
/// takes in another fixture of the same folder, `remove KEY` drops a key, and `#` starts a comment line.
std::map<std::string, std::string> ReadSaveFixture(const std::filesystem::path& file);

/// Writes the game's real save file, as a returning player would have left it.
void WriteSave(const std::map<std::string, std::string>& values, const std::filesystem::path& dataFolder);

}  // namespace tools::inline drive
