/*
 * Reads zip archives from memory and packs folders into new ones through libzip, turning the
 * library's errors into ZipError. Each archive handle has zip_discard as its deleter, so leaving
 * early by an exception drops it without writing anything. A new archive with entries reaches the
 * disk only in the zip_close at the end of WriteZip. On the reading side, Entries notes each
 * entry's index, and Read opens the entry by that index rather than by its name.
 */
#include "engine/platform/Zip.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <chrono>
#include <set>

#include "engine/platform/Files.h"

namespace engine::inline platform {
namespace {

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

[[noreturn]] void Fail(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini frees it.
    const std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ZipError(message);
}

void Check(bool succeeded, const Archive& archive) {
    if (!succeeded) throw ZipError(zip_strerror(archive.get()));
}

void AddFile(const Archive& archive, const Path& file, const std::string& name, CompressionLevel level) {
    zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, 0);
    Check(source, archive);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_GUESS);
    // The archive takes over the source only when the add succeeds; until then it must be freed
    // here.
    if (index < 0) zip_source_free(source);
    Check(index >= 0, archive);
    const int method = level == CompressionLevel::NoCompression ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    // For deflate, 1 is the quickest level and 0 leaves the choice to the library.
    Check(zip_set_file_compression(archive.get(), index, method, level == CompressionLevel::Fastest ? 1 : 0) == 0,
          archive);
}

}  // namespace

ZipReader::ZipReader(std::string data) : bytes(std::move(data)), archive(nullptr, zip_discard) {
    if (bytes.empty()) Fail(ZIP_ER_NOZIP);
    zip_error_t error;
    zip_error_init(&error);
    // The source points into `bytes` without copying or owning it, so the member must not change
    // while the archive is open. It is declared before `archive`, and so is destroyed after it.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source) archive.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (archive) return;
    // A failed open leaves the source with the caller.
    zip_source_free(source);
    Fail(code);
}

std::vector<ZipEntry> ZipReader::Entries() const {
    std::vector<ZipEntry> entries;
    const std::size_t count = zip_get_num_entries(archive.get(), 0);
    for (std::size_t index = 0; index < count; ++index) {
        zip_stat_t facts;
        Check(zip_stat_index(archive.get(), index, 0, &facts) == 0, archive);
        const auto modified = std::chrono::system_clock::from_time_t(facts.mtime);
        entries.push_back({facts.name, std::chrono::file_clock::from_sys(modified), index});
    }
    return entries;
}

std::string ZipReader::Read(const ZipEntry& entry) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                 zip_fclose);
    Check(file != nullptr, archive);
    std::string contents;
    std::array<char, 4096> buffer;
    // The size that the entry claims is not believed.
    while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
        // Comes before the sum below, where a negative count would be mixed with an unsigned size.
        if (count < 0) throw ZipError(zip_file_strerror(file.get()));
        if (contents.size() + count > MAX_ENTRY_SIZE) throw ZipError(fmt::format("{} is too large", entry.name));
        contents.append(buffer.data(), count);
    }
    return contents;
}

void WriteZip(const Path& folder, const Path& destination, CompressionLevel level, const Path& prefix) {
    // The listing is complete before anything is written, so a destination inside `folder` does
    // not pack itself. The set also puts the entries in sorted order.
    const std::set<Path> paths(std::filesystem::recursive_directory_iterator(folder), {});
    int code = 0;
    Archive archive(zip_open(destination.c_str(), ZIP_CREATE | ZIP_EXCL, &code), zip_discard);
    if (!archive) Fail(code);
    if (paths.empty()) {
        // The library writes no file for an archive without entries, which is an end record and nothing else.
        return Files::Write(destination, "PK\x05\x06" + std::string(18, '\0'));
    }

    for (const Path& path : paths) {
        // With the folder `a/b` and the prefix `p`, `a/b/c/d.txt` is stored as `p/c/d.txt`.
        const std::string name = prefix / path.lexically_relative(folder);
        if (!std::filesystem::is_directory(path)) {
            AddFile(archive, path, name, level);
        } else if (std::filesystem::is_empty(path)) {
            // Only an empty folder needs an entry of its own; the others are implied by the names
            // of what is in them.
            Check(zip_dir_add(archive.get(), name.c_str(), ZIP_FL_ENC_GUESS) >= 0, archive);
        }
    }
    // The files' contents are read and compressed only here, so they must still exist, and a
    // failure to read one shows up here. If closing fails, the handle is still open and its
    // deleter discards it.
    Check(zip_close(archive.get()) == 0, archive);
    // A successful close has already freed the handle, so the deleter must not run.
    std::ignore = archive.release();
}

}  // namespace engine::inline platform
