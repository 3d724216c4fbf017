/*
 * Encrypts and decrypts whole buffers with AES-256-CBC and PKCS#7 padding through mbed TLS's
 * generic cipher layer. Both public functions go through RunCipher, which sets up a fresh context
 * for each call, so no cipher state passes from one call to the next. Data that does not decrypt
 * comes back as nullopt, while a wrong key or IV size or a failed set-up trips an assertion.
 */
#include "engine/crypto/Aes.h"

#include <mbedtls/cipher.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine::crypto {
namespace {

// Frees the context on every return from RunCipher, the early nullopt included. Copying is deleted
// because two owners would free the same internals twice.
struct CipherContext {
    CipherContext() { mbedtls_cipher_init(&context); }
    ~CipherContext() { mbedtls_cipher_free(&context); }
    CipherContext(const CipherContext&) = delete;
    CipherContext& operator=(const CipherContext&) = delete;
    mbedtls_cipher_context_t context;
};

// One pass of AES-256-CBC with PKCS#7 padding; none when mbed TLS refuses it (only decryption can, on bad data).
std::optional<Bytes> RunCipher(mbedtls_operation_t operation, std::span<const std::uint8_t> key32,
                               std::span<const std::uint8_t> iv16, std::span<const std::uint8_t> input) {
    ENGINE_ASSERT(key32.size() == AES_KEY_SIZE, "AES-256 needs a 32-byte key");
    ENGINE_ASSERT(iv16.size() == AES_BLOCK_SIZE, "AES-CBC needs a 16-byte IV");

    CipherContext cipher;
    // The && chain stops at the first call that fails. setkey takes the key length in bits, hence
    // 32 * 8 = 256.
    const bool ready = mbedtls_cipher_setup(&cipher.context, mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_AES_256_CBC)) == 0 &&
                       mbedtls_cipher_setkey(&cipher.context, key32.data(), static_cast<int>(AES_KEY_SIZE * 8), operation) == 0 &&
                       mbedtls_cipher_set_padding_mode(&cipher.context, MBEDTLS_PADDING_PKCS7) == 0;
    ENGINE_ASSERT(ready, "mbed TLS could not set up AES-256-CBC (built without it?)");

    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and 16
    // bytes also to 32.
    Bytes out(input.size() + AES_BLOCK_SIZE);
    std::size_t written = 0;
    if (mbedtls_cipher_crypt(&cipher.context, iv16.data(), iv16.size(), input.data(), input.size(), out.data(), &written) != 0)
        return std::nullopt;
    out.resize(written);
    return out;
}

}  // namespace

Bytes AesCbcEncrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> iv16,
                    std::span<const std::uint8_t> plain) {
    std::optional<Bytes> cipher = RunCipher(MBEDTLS_ENCRYPT, key32, iv16, plain);
    ENGINE_ASSERT(cipher.has_value(), "mbed TLS refused to encrypt with AES-256-CBC");
    // *cipher is an lvalue, so without the move the buffer would be copied.
    return std::move(*cipher);
}

std::optional<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> iv16,
                                   std::span<const std::uint8_t> cipher) {
    // Padded cipher text is never empty and always whole blocks; anything else is not ours.
    if (cipher.empty() || cipher.size() % AES_BLOCK_SIZE != 0) return std::nullopt;
    return RunCipher(MBEDTLS_DECRYPT, key32, iv16, cipher);
}

}  // namespace engine::crypto
