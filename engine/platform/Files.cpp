/*
 * Passes each operation to the current FileSystem and adds a second try at reading, and syncs in
 * the order that lets a replaced file survive a power cut.
 */
#include "engine/platform/Files.h"

namespace engine::inline platform::Files {

bool Exists(const Path& path) {
    return FileSystem::Current().Exists(path);
}

std::optional<std::string> Read(const Path& path) {
    try {
        return FileSystem::Current().Read(path);
    } catch (const FileError&) {
        // A file that cannot be read is taken for lost and written afresh, which one hiccup must not bring about.
        return FileSystem::Current().Read(path);
    }
}

void Write(const Path& path, std::string_view contents, FileAccess access) {
    FileSystem::Current().Write(path, contents, WriteMode::Overwrite, access);
    FileSystem::Current().SyncFile(path);
}

void Replace(const Path& path, std::string_view contents, FileAccess access) {
    // Beside the target, as a rename cannot cross file systems: "a.json" is drafted in
    // "a.json.new". The draft is synced before it takes the name, or a power cut could leave the
    // name on missing contents. A failure before the rename leaves the old file as it was.
    const Path draft = Path(path) += ".new";
    Write(draft, contents, access);
    Move(draft, path);
}

void Append(const Path& path, std::string_view contents) {
    FileSystem::Current().Write(path, contents, WriteMode::Append, FileAccess::Everyone);
}

void Move(const Path& from, const Path& to) {
    FileSystem::Current().Rename(from, to);
    FileSystem::Current().SyncFolder(to.parent_path());
}

void Remove(const Path& path) {
    FileSystem::Current().Remove(path);
}

void CreateFolders(const Path& path) {
    FileSystem::Current().CreateFolders(path);
}

}  // namespace engine::inline platform::Files
