#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/FileSystem.h"

struct zip;

namespace engine::inline platform {

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CompressionLevel { Optimal, Fastest, NoCompression };

struct ZipEntry {
    /// As stored, so not to be trusted as a path. A folder's name ends in '/'.
    std::string name;
    std::filesystem::file_time_type modified;
    std::size_t index = 0;
};

/// Reads a zip archive held in memory. Throws ZipError.
class ZipReader {
public:
    /// The most that one entry may unpack to.
    static constexpr std::uint64_t MAX_ENTRY_SIZE = 512 << 20;

    explicit ZipReader(std::string bytes);
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    /// In archive order.
    std::vector<ZipEntry> Entries() const;
    std::string Read(const ZipEntry& entry) const;

private:
    std::string bytes;
    std::unique_ptr<zip, void (*)(zip*)> archive;
};

/// Packs all that is in `folder` into a new archive, each name starting with `prefix`. Throws ZipError, also when
/// `destination` exists, or std::filesystem's error.
void WriteZip(const Path& folder, const Path& destination, CompressionLevel level, const Path& prefix = {});

}  // namespace engine::inline platform
