/*
 * Finds, creates and claims the one folder that the process keeps its data in. Open makes the
 * folder, locks it, tries a write and only then stores the path and the lock in the global State.
 * IsOpen goes by that lock, and Root refuses to answer without it. Default merely works out a path
 * and touches nothing on disk.
 */
#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

#include "engine/core/Global.h"
#include "engine/platform/DescriptorInternal.h"

namespace engine::inline platform {
namespace {

struct State {
    Path root;
    Descriptor lock;
};

// Unset, empty and relative values all give an empty path, so that Default moves on to its next
// choice.
Path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

// Takes the error as a number, so that the caller reads errno before the message is put together.
[[noreturn]] void Refuse(const Path& folder, std::string_view problem, int error) {
    throw FileError(
        fmt::format("the data folder {} {}: {}", folder.string(), problem, std::generic_category().message(error)));
}

/// Permissions do not tell of a read-only disk or a folder that takes no files, so this tries one.
void CheckWritable(const Path& folder) {
    const Path probe = folder / ".write-test";
    // Without O_EXCL, a probe left behind by an earlier run does no harm: it is opened and removed
    // like a new one.
    if (!Descriptor(open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)).IsOpen() || unlink(probe.c_str()) != 0) {
        Refuse(folder, "cannot be written", errno);
    }
}

}  // namespace

Path DataFolder::Default() {
    if (const Path data = AbsolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "vivlets";
    if (const Path home = AbsolutePathIn("HOME"); !home.empty()) return home / ".local/share/vivlets";
    throw FileError("there is no place for the data folder: set HOME or XDG_DATA_HOME, or use --data-dir");
}

void DataFolder::Open(const Path& folder) {
    State& state = Global<State>();
    // A failure further down then leaves the folder closed. An old lock on the same folder must go
    // as well, since flock sets two openings against each other even within one process.
    state = State();

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The canonical path is absolute, so a later change of working directory does not matter.
    const Path root = error ? Path() : std::filesystem::canonical(folder, error);
    if (error) Refuse(folder, "cannot be created", error.value());

    // The lock is on the folder itself, so it leaves nothing behind and ends with the process however that ends.
    Descriptor lock(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock.IsOpen()) Refuse(root, "cannot be opened", errno);
    // Other failures of flock do not stop the game, for instance on a file system without locks.
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError(fmt::format("the data folder {} is in use by another copy of the game", root.string()));
    }
    // Comes after the lock, so that two copies do not remove each other's probe.
    CheckWritable(root);
    state = {root, std::move(lock)};
}

bool DataFolder::IsOpen() {
    return Global<State>().lock.IsOpen();
}

const Path& DataFolder::Root() {
    if (!IsOpen()) throw std::logic_error("The data folder is used before DataFolder::Open");
    return Global<State>().root;
}

}  // namespace engine::inline platform
