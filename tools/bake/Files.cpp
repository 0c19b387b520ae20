/*
 * Reads, writes and hashes whole files in binary. Failures to read or write are thrown with the
 * file's name.
 */
#include "tools/bake/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>
#include <fstream>
#include <sstream>

namespace tools::inline bake {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // In the same folder, so that the rename stays within one file system. The thread's number
    // keeps parallel writers off each other's drafts.
    const std::filesystem::path draft = file.parent_path() / fmt::format(".draft-{}", gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closed before the test, so that a failure to write out the last buffer is seen too.
    stream.close();
    if (!stream) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    std::filesystem::rename(draft, file);
}

std::string HashOf(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    // Keeps the first 16 of the 32 bytes, as 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, digest + 16, ""));
}

}  // namespace tools::inline bake
