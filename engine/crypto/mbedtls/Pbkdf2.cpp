/*
 * Derives key bytes with PBKDF2-HMAC-SHA1 through mbed TLS, using a digest context that lives for
 * one call.
 */
#include "engine/crypto/Pbkdf2.h"

#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>

#include <climits>

#include "engine/core/Log.h"

namespace engine::crypto {

Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length) {
    ENGINE_ASSERT(iterations >= 1, "PBKDF2 needs at least one iteration");
    ENGINE_ASSERT(length <= UINT32_MAX, "PBKDF2 output must fit mbed TLS's 32-bit length");
    Bytes out(length);
    // A zero length ends here, before an empty buffer's pointer could reach the library.
    if (length == 0) return out;
    mbedtls_md_context_t hmac;
    mbedtls_md_init(&hmac);
    // The 1 asks for the HMAC buffers the derivation needs; && skips the derivation when set-up
    // fails.
    const int ok = mbedtls_md_setup(&hmac, mbedtls_md_info_from_type(MBEDTLS_MD_SHA1), 1) == 0 &&
                   mbedtls_pkcs5_pbkdf2_hmac(&hmac, reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                                             salt.data(), salt.size(), static_cast<unsigned int>(iterations),
                                             static_cast<std::uint32_t>(length), out.data()) == 0;
    // Freed before the assertion, so the context is released whichever step failed.
    mbedtls_md_free(&hmac);
    ENGINE_ASSERT(ok, "mbed TLS could not run PBKDF2-HMAC-SHA1 (out of memory?)");
    return out;
}

}  // namespace engine::crypto
