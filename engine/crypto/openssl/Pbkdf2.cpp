/*
 * Derives key bytes with PBKDF2-HMAC-SHA1 in one OpenSSL call, with no context to manage.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

#include "engine/core/Log.h"

namespace engine::crypto {

Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length) {
    ENGINE_ASSERT(iterations >= 1, "PBKDF2 needs at least one iteration");
    // Checked before the casts to int below, which could not hold larger sizes.
    ENGINE_ASSERT(password.size() <= INT_MAX && salt.size() <= INT_MAX && length <= INT_MAX,
                  "PBKDF2 inputs must fit OpenSSL's int lengths");
    Bytes out(length);
    // A zero length ends here, so OpenSSL is never asked for an empty key.
    if (length == 0) return out;
    const int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                     static_cast<int>(salt.size()), iterations, EVP_sha1(),
                                     static_cast<int>(length), out.data());
    ENGINE_ASSERT(ok == 1, "OpenSSL could not run PBKDF2-HMAC-SHA1 (out of memory?)");
    return out;
}

}  // namespace engine::crypto
