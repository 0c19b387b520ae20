#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tools::inline bake {

/// Throws if the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Makes the folders on the way. Other programs see the old file or the new one, never a part of it.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// A digest of `bytes` in hexadecimal, fit to be a file name.
std::string HashOf(std::string_view bytes);

}  // namespace tools::inline bake
