/*
 * Wraps OpenSSL's ciphers, key derivation, random numbers and Base64 for byte strings. Each
 * function makes its output string large enough first, lets OpenSSL write into it, and cuts it to
 * the length reported where that can differ. Failures reported by OpenSSL go through Check and
 * come out as a CryptoError. Encrypt and Decrypt share RunCipher and differ in its last argument.
 */
#include "engine/platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace engine::inline platform::Crypto {
namespace {

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t BLOCK_SIZE = 16;

const unsigned char* In(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

// The string must already have its full size, as OpenSSL writes straight into its characters.
unsigned char* Out(std::string& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

int Size(std::string_view data) {
    return static_cast<int>(data.size());
}

void Check(bool succeeded, const char* problem) {
    if (!succeeded) throw CryptoError(problem);
}

std::string RunCipher(std::string_view input, std::string_view key, std::string_view initVector, bool encrypt) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so the lengths must be
    // checked here.
    Check(key.size() == KEY_SIZE, "The key must be 32 bytes long");
    Check(initVector.size() == BLOCK_SIZE, "The initialisation vector must be 16 bytes long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    int body = 0, tail = 0;
    // The final call writes what is left after the first `body` bytes. When deciphering it also
    // checks the padding, so input that is empty or not a multiple of 16 bytes long fails.
    Check(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(initVector), encrypt) &&
              EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), Size(input)) &&
              EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail),
          encrypt ? "The data cannot be enciphered" : "The data does not decipher with this key");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes can also return -1, which would pass as true without the comparison.
    Check(RAND_bytes(Out(bytes), Size(bytes)) == 1, "There is no secure source of random numbers");
    return bytes;
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t size) {
    std::string key(size, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), In(salt), Size(salt), iterations,
                                 Size(key), Out(key)),
          "No key can be derived");
    return key;
}

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view initVector) {
    return RunCipher(plain, key, initVector, true);
}

std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view initVector) {
    return RunCipher(cipher, key, initVector, false);
}

std::string ToBase64(std::string_view data) {
    // Four characters for every three bytes begun, and one for the zero that EVP_EncodeBlock
    // appends. Five bytes need 9, and the resize leaves 8.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(data), Size(data)));
    return text;
}

std::string FromBase64(std::string_view text) {
    if (text.empty()) return "";
    // Counts from the first '=' to the end; without one, min makes this 0.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    std::string data(text.size(), '\0');
    const int size = EVP_DecodeBlock(Out(data), In(text), Size(text));
    // A failed decoding gives -1. With at least 3 bytes and at most 2 of padding, the subtraction
    // below cannot go under zero.
    Check(size >= 3 && padding <= 2 && (padding == 0 || text.ends_with('=')), "The text is not Base64");
    // EVP_DecodeBlock counts padding as zero bytes: 8 characters ending in one '=' give 6, of
    // which 5 are data.
    data.resize(size - padding);
    return data;
}

std::string ToHex(std::string_view data) {
    // In makes the bytes unsigned, so 200 comes out as c8 and 10 as 0a.
    return fmt::format("{:02x}", fmt::join(In(data), In(data) + data.size(), ""));
}

}  // namespace engine::inline platform::Crypto
