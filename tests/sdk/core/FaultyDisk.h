#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "engine/platform/FileSystem.h"

namespace tests {

/// One folder held in memory, on a disk that fails at a chosen operation. Like a real one it keeps a file's data and
/// the folder's names apart, and promises to keep each only once it is synced. Other folders are the real ones.
class FaultyDisk final : public engine::FileSystem {
public:
    using Path = engine::Path;

    enum class Failure {
        /// That one operation fails.
        IoError,
        /// From then on no write gets further than halfway.
        DiskFull,
        /// From then on nothing happens. The four differ in what has reached the disk without a sync.
        PowerCutKeepingNothing,
        PowerCutKeepingNames,
        PowerCutKeepingData,
        PowerCutKeepingAll,
    };

    explicit FaultyDisk(Path folder) : folder(std::move(folder)) {}

    /// Lets `operations` succeed from now on, and then fails.
    void FailAfter(int operations, Failure failure);
    /// Ends the failure; for a power cut, also one that was still to come, drops what that loses. Tells whether any
    /// operation had failed.
    bool Recover();

    bool Exists(const Path& path) override;
    std::optional<std::string> Read(const Path& path) override;
    void Write(const Path& path, std::string_view contents, engine::WriteMode mode, engine::FileAccess access) override;
    void SyncFile(const Path& path) override;
    void SyncFolder(const Path& path) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& path) override;
    void CreateFolders(const Path&) override {}

private:
    struct File {
        std::string data;
        std::string syncedData;
    };
    using Names = std::map<Path, std::shared_ptr<File>>;

    bool IsPowerCut() const { return failure >= Failure::PowerCutKeepingNothing; }
    /// Counts an operation and tells whether it fails.
    bool Fails(bool needsSpace);
    std::unique_lock<std::mutex> Begin();

    FileSystem& real = FileSystem::Current();
    Path folder;
    std::mutex mutex;
    Names names;
    Names syncedNames;
    std::optional<Failure> failure;
    /// Negative once the failure has struck.
    int remaining = 0;
};

}  // namespace tests
