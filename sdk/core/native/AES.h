#pragma once

#include <string>
#include <string_view>

namespace sdk::inline core {

/// The cipher of the store that the maker's apps share. The vector is fixed because keys are enciphered too: every app
/// must turn one key into the same text. Throws CryptoError.
class AES {
public:
    struct Secrets {
        std::string password;
        std::string salt;
        std::string initVector;

        /// Main thread only; with secrets in hand the cipher works on any thread.
        static Secrets FromSettings();
    };

    /// Base64 of `EncryptToBytes`.
    static std::string Encrypt(std::string_view plainText, const Secrets& secrets = Secrets::FromSettings());
    /// Also reads a text whose '+' signs have become spaces on its way through an address.
    static std::string Decrypt(std::string_view cipherText, const Secrets& secrets = Secrets::FromSettings());

    static std::string EncryptToBytes(std::string_view plainText, const Secrets& secrets);
    static std::string DecryptBytes(std::string_view cipherBytes, const Secrets& secrets);
};

}  // namespace sdk::inline core
