#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::inline platform {

using Path = std::filesystem::path;

/// A failed file operation. The message names the operation, the path and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class WriteMode { Overwrite, Append };
enum class FileAccess { Everyone, OwnerOnly };

/// The few operations from which all of `Files` is built. Tests put a failing disk behind it. Every operation may be
/// called from any thread and throws FileError.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const Path& path) = 0;
    /// Nothing when there is no such file.
    virtual std::optional<std::string> Read(const Path& path) = 0;
    /// Creates the file if need be. What is written may be lost in a power cut until the file is synced.
    virtual void Write(const Path& path, std::string_view contents, WriteMode mode, FileAccess access) = 0;
    virtual void SyncFile(const Path& path) = 0;
    /// Makes the names in a folder last: those created, renamed and removed.
    virtual void SyncFolder(const Path& path) = 0;
    /// In one step, over any file of the new name.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// A missing file is no error.
    virtual void Remove(const Path& path) = 0;
    virtual void CreateFolders(const Path& path) = 0;

    /// The operating system's, unless a ScopedFileSystem is alive.
    static FileSystem& Current();
};

/// Puts another file system in place for as long as it lives.
class ScopedFileSystem {
public:
    explicit ScopedFileSystem(FileSystem& replacement);
    ~ScopedFileSystem();
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
    FileSystem* previous;
};

}  // namespace engine::inline platform
