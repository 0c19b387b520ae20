#pragma once

#include <iosfwd>

#include "engine/platform/Zip.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {

/// Packs and unpacks folders. Every operation waits for the disk, and works on any thread.
class ZipUtils {
public:
    /// These three log a failure and answer false. Extracting stops at the first file that exists already, and a
    /// partly extracted folder stays as it is.
    static bool Zip(const Path& sourceFolder, const Path& destinationZip, CompressionLevel level,
                    bool includeBaseDirectory);
    static bool Extract(const Path& archivePath, const Path& destinationFolder);
    static bool Extract(std::istream& stream, const Path& destinationFolder);

    /// The steps of an extraction, which throw. An entry that would land outside `destination` is refused.
    static void ExtractToDirectory(const ZipReader& archive, const Path& destination, bool overwrite = false);
    static void ExtractRelativeToDirectory(const ZipReader& archive, const ZipEntry& entry, const Path& destination,
                                           bool overwrite = false);
    static void ExtractToFile(const ZipReader& archive, const ZipEntry& entry, const Path& file, bool overwrite);
};

}  // namespace sdk::inline core
