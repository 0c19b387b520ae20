#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/Value.h"

namespace engine::inline content {

/// Reads one YAML document, with anchors, aliases and `<<` merges. Bad syntax or a duplicate key throws a
/// `ContentError` that names `fileName`. Any thread may call these.
Value ParseYaml(std::string_view text, std::string fileName);

/// Errors name the file as `fileName`, or by its path if that is empty.
Value ReadYaml(const std::filesystem::path& file, std::string fileName = {});

/// The whole of a file; throws a `ContentError` if it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine::inline content
