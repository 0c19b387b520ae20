/*
 * Each operation except Exists is counted under the mutex and may fail there. Names point to
 * shared File objects, so a power cut can lose the names and the contents separately.
 */
#include "tests/sdk/core/FaultyDisk.h"

namespace tests {

using engine::FileError;

void FaultyDisk::FailAfter(int operations, Failure kind) {
    const std::lock_guard lock(mutex);
    remaining = operations;
    failure = kind;
}

bool FaultyDisk::Recover() {
    const std::lock_guard lock(mutex);
    // Names go back first, so that the loop below also reaches files that only the synced names
    // still hold.
    if (failure == Failure::PowerCutKeepingNothing || failure == Failure::PowerCutKeepingData) names = syncedNames;
    if (failure == Failure::PowerCutKeepingNothing || failure == Failure::PowerCutKeepingNames) {
        for (const auto& [path, file] : names) file->data = file->syncedData;
    }
    failure.reset();
    return remaining < 0;
}

// After FailAfter(2) two operations bring remaining to 0 and the third, at -1, fails. An IoError
// strikes only at -1, a full disk only writes, a power cut everything from then on.
bool FaultyDisk::Fails(bool needsSpace) {
    if (!failure || --remaining >= 0) return false;
    return IsPowerCut() || (failure == Failure::DiskFull ? needsSpace : remaining == -1);
}

std::unique_lock<std::mutex> FaultyDisk::Begin() {
    std::unique_lock lock(mutex);
    if (Fails(false)) throw FileError("The disk failed");
    return lock;
}

bool FaultyDisk::Exists(const Path& path) {
    if (path.parent_path() != folder) return real.Exists(path);
    const std::lock_guard lock(mutex);
    return names.contains(path);
}

std::optional<std::string> FaultyDisk::Read(const Path& path) {
    if (path.parent_path() != folder) return real.Read(path);
    const auto lock = Begin();
    return names.contains(path) ? std::optional(names[path]->data) : std::nullopt;
}

void FaultyDisk::Write(const Path& path, std::string_view contents, engine::WriteMode mode, engine::FileAccess) {
    const std::lock_guard lock(mutex);
    const bool fails = Fails(true);
    // Only the write that the power cut strikes leaves a part behind; later ones change nothing.
    if (fails && IsPowerCut() && remaining < -1) throw FileError("The power is off");

    std::shared_ptr<File>& file = names[path];
    if (!file) file = std::make_shared<File>();
    // The worst case: the truncation reaches the disk at once.
    if (mode == engine::WriteMode::Overwrite) *file = {};
    // A failing write of 60 bytes keeps 30, one of 300 keeps 100.
    file->data += fails ? contents.substr(0, std::min<std::size_t>(contents.size() / 2, 100)) : contents;
    if (fails) throw FileError("The write was cut short");
}

void FaultyDisk::SyncFile(const Path& path) {
    const auto lock = Begin();
    names.at(path)->syncedData = names.at(path)->data;
}

void FaultyDisk::SyncFolder(const Path&) {
    const auto lock = Begin();
    // Copies the names but shares the files, so this makes no contents durable.
    syncedNames = names;
}

void FaultyDisk::Rename(const Path& from, const Path& to) {
    const auto lock = Begin();
    names[to] = names.at(from);
    names.erase(from);
}

void FaultyDisk::Remove(const Path& path) {
    const auto lock = Begin();
    names.erase(path);
}

}  // namespace tests
