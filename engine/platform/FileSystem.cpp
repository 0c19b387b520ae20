/*
 * Implements the file operations on POSIX calls and keeps the one pointer through which callers
 * reach them. Operations that need a descriptor open and close their own, so calls share nothing
 * but that pointer. Failures leave through `Fail`, which turns an error number into a FileError. A
 * ScopedFileSystem swaps the pointer and puts it back.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <array>
#include <atomic>
#include <cerrno>

#include "engine/platform/DescriptorInternal.h"

namespace engine::inline platform {
namespace {

// As a default argument, `errno` is read at the call, before the formatting here can change it.
[[noreturn]] void Fail(std::string_view action, const Path& path, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

class SystemFiles final : public FileSystem {
public:
    bool Exists(const Path& path) override { return access(path.c_str(), F_OK) == 0; }

    std::optional<std::string> Read(const Path& path) override {
        const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        // ENOTDIR: a part of the path is a file, so nothing can lie beneath it. An empty file
        // gives an empty string, not nullopt.
        if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
        if (!file.IsOpen()) Fail("read", path);

        std::string contents;
        std::array<char, 65536> buffer;
        while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
            // An interrupted read gives -1, which keeps the loop going; 0 is the end of the file.
            if (count < 0 && errno != EINTR) Fail("read", path);
            if (count > 0) contents.append(buffer.data(), count);
        }
        return contents;
    }

    void Write(const Path& path, std::string_view contents, WriteMode mode, FileAccess access) override {
        const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == WriteMode::Append ? O_APPEND : O_TRUNC);
        const bool isPrivate = access == FileAccess::OwnerOnly;
        const Descriptor file(open(path.c_str(), flags, isPrivate ? 0600 : 0666));
        if (!file.IsOpen()) Fail("write", path);
        // A file that was already there has kept its mode.
        if (isPrivate && fchmod(file.Number(), 0600) != 0) Fail("protect", path);

        while (!contents.empty()) {
            // May take less than asked: of 100000 bytes it may write 65536, and the next round
            // starts at the other 34464.
            const ssize_t count = write(file.Number(), contents.data(), contents.size());
            if (count < 0 && errno != EINTR) Fail("write", path);
            if (count > 0) contents.remove_prefix(count);
        }
    }

    void SyncFile(const Path& path) override {
        // fsync also covers what other descriptors wrote to the file. Read-only, because folders
        // open no other way and `SyncFolder` comes through here.
        const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
        // EINVAL: this kind of file system has nothing to sync.
        if (!file.IsOpen() || (fsync(file.Number()) != 0 && errno != EINVAL)) Fail("sync", path);
    }

    // A bare name such as "a.json" has an empty parent path, which `open` would refuse.
    void SyncFolder(const Path& path) override { SyncFile(path.empty() ? "." : path); }

    void Rename(const Path& from, const Path& to) override {
        if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
    }

    void Remove(const Path& path) override {
        if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
    }

    void CreateFolders(const Path& path) override {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        if (error) Fail("create", path, error.value());
    }
};

// Not a Global: other threads use these, and a replacement outlives the apps that a test starts on it.
constinit SystemFiles systemFiles;
constinit std::atomic<FileSystem*> current = &systemFiles;

}  // namespace

FileSystem& FileSystem::Current() {
    return *current;
}

// Remembers what it replaced, so scopes can nest, provided that they end in reverse order.
ScopedFileSystem::ScopedFileSystem(FileSystem& replacement) : previous(current.exchange(&replacement)) {}

ScopedFileSystem::~ScopedFileSystem() {
    current = previous;
}

}  // namespace engine::inline platform
