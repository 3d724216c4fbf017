#pragma once
// SaveCipher: the stored form of a save record. Plain text is encrypted with AES-256-CBC (PKCS#7)
// and written as Base64; key and IV come from PBKDF2-HMAC-SHA1 over the configured password and salt.
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace vellomir {

class SaveCipher {
public:
    static constexpr int KEY_ITERATIONS = 1000;

    // Derives the key (bytes 0-31) and IV (bytes 32-47) once; records written under one password
    // and salt can only be read with the same pair.
    SaveCipher(std::string_view password, std::string_view salt);

    // Plain text to its stored form (standard Base64, "=" padded, no line breaks).
    std::string Encrypt(std::string_view plain) const;

    struct Opened {
        std::optional<std::string> text;  // the plain text, or none
        std::string_view failure;         // why there is none, for the log
    };
    // The stored form back to plain text; none when it is not Base64 or does not decrypt.
    Opened Decrypt(std::string_view stored) const;

private:
    engine::crypto::Bytes m_key;
    engine::crypto::Bytes m_iv;
};

}  // namespace vellomir
