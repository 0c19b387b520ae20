#include "sdk/core/native/AES.h"

#include "engine/core/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Settings.h"
#include "sdk/Sdk.h"

namespace sdk::inline core {
namespace {

constexpr int KEY_ITERATIONS = 1000;
constexpr std::size_t KEY_SIZE = 32;

std::string KeyOf(const AES::Secrets& secrets) {
    return Crypto::DeriveKey(secrets.password, secrets.salt, KEY_ITERATIONS, KEY_SIZE);
}

}  // namespace

AES::Secrets AES::Secrets::FromSettings() {
    return {Settings::Get("shared_store_password"), Settings::Get("shared_store_salt"),
            Settings::Get("shared_store_iv")};
}

std::string AES::Encrypt(std::string_view plainText, const Secrets& secrets) {
    return Crypto::ToBase64(EncryptToBytes(plainText, secrets));
}

std::string AES::Decrypt(std::string_view cipherText, const Secrets& secrets) {
    return DecryptBytes(Crypto::FromBase64(Strings::Replace(cipherText, " ", "+")), secrets);
}

std::string AES::EncryptToBytes(std::string_view plainText, const Secrets& secrets) {
    return Crypto::Encrypt(plainText, KeyOf(secrets), secrets.initVector);
}

std::string AES::DecryptBytes(std::string_view cipherBytes, const Secrets& secrets) {
    std::string plain = Crypto::Decrypt(cipherBytes, KeyOf(secrets), secrets.initVector);
    return plain.erase(plain.find_last_not_of('\0') + 1);
}

}  // namespace sdk::inline core
