#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::inline platform {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Strings hold raw bytes here. Every function may be called from any thread and throws CryptoError.
namespace Crypto {

/// From the system's secure source, so not repeatable from the run's seed.
std::string RandomBytes(std::size_t count);
/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t size);
/// AES-256 in CBC mode with PKCS#7 padding; a key of 32 bytes and a vector of 16.
std::string Encrypt(std::string_view plain, std::string_view key, std::string_view initVector);
std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view initVector);

std::string ToBase64(std::string_view data);
std::string FromBase64(std::string_view text);
/// In lower case.
std::string ToHex(std::string_view data);

}  // namespace Crypto
}  // namespace engine::inline platform
