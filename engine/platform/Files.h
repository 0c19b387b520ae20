#pragma once

#include "engine/platform/FileSystem.h"

/// Whole-file operations. They wait for the disk, may be called from any thread, and throw FileError.
namespace engine::inline platform::Files {

bool Exists(const Path& path);
/// Nothing when there is no such file. Tries twice.
std::optional<std::string> Read(const Path& path);
/// Writes in place and syncs. A power cut in the middle leaves a torn file; `Replace` does not.
void Write(const Path& path, std::string_view contents, FileAccess access = FileAccess::Everyone);
/// Whatever happens, the file then holds either the whole of what it held or the whole of `contents`.
void Replace(const Path& path, std::string_view contents, FileAccess access = FileAccess::Everyone);
void Append(const Path& path, std::string_view contents);
/// Renames over any file at `to`, and syncs its folder.
void Move(const Path& from, const Path& to);
/// A missing file is no error.
void Remove(const Path& path);
void CreateFolders(const Path& path);

}  // namespace engine::inline platform::Files
