/*
 * Encrypts and decrypts whole buffers with AES-256-CBC through OpenSSL's EVP interface. Both
 * public functions go through RunCipher, which makes a context, feeds it the input in one update
 * and closes with one final call. PKCS#7 padding is never set here because EVP has it on by
 * default.
 */
#include "engine/crypto/Aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/core/Log.h"

namespace engine::crypto {
namespace {

// Lets unique_ptr release the context on every return from RunCipher.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// The values are passed straight to EVP_CipherInit_ex as its direction flag, so they must stay 0
// and 1.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// One pass of AES-256-CBC over the input; none when OpenSSL refuses it (only decryption can, on bad data).
std::optional<Bytes> RunCipher(Direction direction, std::span<const std::uint8_t> key32,
                               std::span<const std::uint8_t> iv16, std::span<const std::uint8_t> input) {
    ENGINE_ASSERT(key32.size() == AES_KEY_SIZE, "AES-256 needs a 32-byte key");
    ENGINE_ASSERT(iv16.size() == AES_BLOCK_SIZE, "AES-CBC needs a 16-byte IV");
    // Holding back one block keeps the sum of the two written counts within an int as well,
    // padding included.
    ENGINE_ASSERT(input.size() <= INT_MAX - AES_BLOCK_SIZE, "AES input must fit OpenSSL's int lengths");

    const std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    ENGINE_ASSERT(context != nullptr, "OpenSSL could not make a cipher context (out of memory?)");
    const int initialised = EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key32.data(),
                                              iv16.data(), static_cast<int>(direction));
    ENGINE_ASSERT(initialised == 1, "OpenSSL could not set up AES-256-CBC");

    Bytes out(input.size() + AES_BLOCK_SIZE);
    int written = 0;
    int finalWritten = 0;
    // Final appends after what Update wrote: encrypting 20 bytes gives 16 from Update and 16 from
    // Final. When decrypting, Final checks and strips the padding, so bad padding shows up only
    // there.
    if (EVP_CipherUpdate(context.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) != 1)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

}  // namespace

Bytes AesCbcEncrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> iv16,
                    std::span<const std::uint8_t> plain) {
    std::optional<Bytes> cipher = RunCipher(Direction::Encrypt, key32, iv16, plain);
    ENGINE_ASSERT(cipher.has_value(), "OpenSSL refused to encrypt with AES-256-CBC");
    return std::move(*cipher);
}

std::optional<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> iv16,
                                   std::span<const std::uint8_t> cipher) {
    // Padded cipher text is never empty and always whole blocks; anything else is not ours.
    if (cipher.empty() || cipher.size() % AES_BLOCK_SIZE != 0) return std::nullopt;
    return RunCipher(Direction::Decrypt, key32, iv16, cipher);
}

}  // namespace engine::crypto
