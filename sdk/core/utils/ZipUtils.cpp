/*
 * Packs a folder into an archive, and unpacks archives that are first read whole into memory. Both
 * forms of `Extract` lead to `ExtractToDirectory`, which takes each entry through
 * `ExtractRelativeToDirectory` and, for a file, on to `ExtractToFile`. These steps throw, and the
 * outer calls turn the exception into a logged error and false. `TargetInside` settles an entry's
 * path before anything is created for that entry.
 */
#include "sdk/core/utils/ZipUtils.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace sdk::inline core {
namespace {

namespace fs = std::filesystem;

/// Links that are already in the folder are followed, so none of them leads out of it either.
Path TargetInside(const Path& folder, const std::string& name) {
    // The comparison below is purely textual, so both paths must be absolute and resolved first.
    // The weak form allows for a tail that does not exist yet.
    const Path root = fs::weakly_canonical(fs::absolute(folder));
    const Path target = fs::weakly_canonical((root / name).lexically_normal());
    const Path way = target.lexically_relative(root);
    // With the root /data/out, "a/../../x" resolves to /data/x, whose way is "../x", and is
    // refused. The link test catches a link that resolving left in place, such as one that leads
    // to nothing yet.
    if (Path(name).is_absolute() || way.empty() || *way.begin() == ".." || fs::is_symlink(target)) {
        throw ZipError(fmt::format("The entry \"{}\" lies outside the destination folder", name));
    }
    return target;
}

}  // namespace

bool ZipUtils::Zip(const Path& sourceFolder, const Path& destinationZip, CompressionLevel level,
                   bool includeBaseDirectory) {
    try {
        // Resolving drops a trailing slash, which would leave `filename()` empty, and throws for a
        // folder that does not exist.
        const Path folder = fs::canonical(sourceFolder);
        WriteZip(folder, destinationZip, level, includeBaseDirectory ? folder.filename() : Path());
        return true;
    } catch (const std::exception& error) {
        Log::Error("ZipUtils::Zip, Failed zipping folder with message: {}", error.what());
        return false;
    }
}

bool ZipUtils::Extract(const Path& archivePath, const Path& destinationFolder) {
    try {
        std::optional<std::string> bytes = Files::Read(archivePath);
        // Thrown so that a missing archive takes the same way out as every other failure.
        if (!bytes) throw FileError("There is no such file");
        ExtractToDirectory(ZipReader(std::move(*bytes)), destinationFolder);
        return true;
    } catch (const std::exception& error) {
        Log::Error("ZipUtils::Extract, Failed unzipping archive with message: {}, Stack: extracting {}", error.what(),
                   archivePath.string());
        return false;
    }
}

bool ZipUtils::Extract(std::istream& stream, const Path& destinationFolder) {
    try {
        std::ostringstream bytes;
        // Takes what is left of the stream from its present position, since the reader wants the
        // archive as one string.
        bytes << stream.rdbuf();
        ExtractToDirectory(ZipReader(std::move(bytes).str()), destinationFolder);
        return true;
    } catch (const std::exception& error) {
        Log::Error("ZipUtils::Extract, Failed unzipping archive with message: {}", error.what());
        return false;
    }
}

void ZipUtils::ExtractToDirectory(const ZipReader& archive, const Path& destination, bool overwrite) {
    // Comes before the loop, so an archive without entries still leaves a folder.
    Files::CreateFolders(destination);
    for (const ZipEntry& entry : archive.Entries()) ExtractRelativeToDirectory(archive, entry, destination, overwrite);
}

void ZipUtils::ExtractRelativeToDirectory(const ZipReader& archive, const ZipEntry& entry, const Path& destination,
                                          bool overwrite) {
    const Path target = TargetInside(destination, entry.name);
    // A name that ends in a slash stands for a folder and has no bytes to write.
    if (entry.name.ends_with('/')) return Files::CreateFolders(target);
    // An archive need not list a folder before the files in it.
    Files::CreateFolders(target.parent_path());
    ExtractToFile(archive, entry, target, overwrite);
}

void ZipUtils::ExtractToFile(const ZipReader& archive, const ZipEntry& entry, const Path& file, bool overwrite) {
    if (!overwrite && Files::Exists(file)) throw FileError(fmt::format("{} already exists", file.string()));
    Files::Write(file, archive.Read(entry));
    // The content is already written by now, so a time that cannot be set does not fail the
    // extraction.
    std::error_code ignored;
    fs::last_write_time(file, entry.modified, ignored);
}

}  // namespace sdk::inline core
