/*
 * Converts between bytes and Base64 text with mbed TLS. Text to decode must first pass
 * StrictBase64Padding, and both directions size their buffer before the call and then cut it to
 * the count the library reports.
 */
#include "engine/crypto/Base64.h"

#include <mbedtls/base64.h>

#include "engine/core/Log.h"
#include "engine/crypto/Base64Form.h"

namespace engine::crypto {

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    // mbed TLS writes a NUL after the text: leave room for it, then drop it.
    std::string text(Base64Length(bytes.size()) + 1, '\0');
    std::size_t written = 0;
    const int status = mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &written,
                                             bytes.data(), bytes.size());
    ENGINE_ASSERT(status == 0, "mbed TLS could not encode Base64 into a buffer of the computed length");
    text.resize(written);
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    const std::optional<std::size_t> padding = StrictBase64Padding(text);
    if (!padding) return std::nullopt;
    // Four characters give at most three bytes: "TQ==" gets 3 here and is cut to 1 below, since
    // mbed TLS leaves the padding out of its count.
    Bytes bytes(text.size() / 4 * 3);
    std::size_t decoded = 0;
    if (mbedtls_base64_decode(bytes.data(), bytes.size(), &decoded, reinterpret_cast<const unsigned char*>(text.data()),
                              text.size()) != 0)
        return std::nullopt;
    bytes.resize(decoded);
    return bytes;
}

}  // namespace engine::crypto
