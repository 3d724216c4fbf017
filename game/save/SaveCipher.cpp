/*
 * Turns save text into its stored form and back with one key and IV, derived at construction and
 * reused for every record. The same plain text therefore gives the same stored text.
 */
#include "game/save/SaveCipher.h"

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"

namespace vellomir {

namespace crypto = engine::crypto;

SaveCipher::SaveCipher(std::string_view password, std::string_view salt) {
    // One derivation yields 48 bytes: the first 32 become the key, the last 16 the IV. Changing
    // the iteration count changes both, leaving existing records unreadable.
    const crypto::Bytes derived = crypto::Pbkdf2HmacSha1(password, crypto::AsBytes(salt), KEY_ITERATIONS,
                                                         crypto::AES_KEY_SIZE + crypto::AES_BLOCK_SIZE);
    m_key.assign(derived.begin(), derived.begin() + crypto::AES_KEY_SIZE);
    m_iv.assign(derived.begin() + crypto::AES_KEY_SIZE, derived.end());
}

std::string SaveCipher::Encrypt(std::string_view plain) const {
    return crypto::Base64Encode(crypto::AesCbcEncrypt(m_key, m_iv, crypto::AsBytes(plain)));
}

SaveCipher::Opened SaveCipher::Decrypt(std::string_view stored) const {
    const std::optional<crypto::Bytes> cipher = crypto::Base64Decode(stored);
    if (!cipher) return {std::nullopt, "it is not Base64"};
    const std::optional<crypto::Bytes> plain = crypto::AesCbcDecrypt(m_key, m_iv, *cipher);
    if (!plain) return {std::nullopt, "it does not decrypt with this game's key"};
    return {crypto::ToText(*plain), {}};
}

}  // namespace vellomir
