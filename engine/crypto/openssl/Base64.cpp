#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/crypto/Base64Form.h"

namespace engine::crypto {

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    ENGINE_ASSERT(bytes.size() <= INT_MAX / 4 * 3 - 3, "Base64 input must fit OpenSSL's int lengths");
    // EVP_EncodeBlock writes a NUL after the text: leave room for it, then drop it.
    std::string text(Base64Length(bytes.size()) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    const std::optional<std::size_t> padding = StrictBase64Padding(text);
    if (!padding) return std::nullopt;
    if (text.empty()) return Bytes{};
    ENGINE_ASSERT(text.size() <= INT_MAX, "Base64 input must fit OpenSSL's int lengths");
    Bytes bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) return std::nullopt;
    // EVP_DecodeBlock counts the "=" as zero bytes: they are not part of the data.
    bytes.resize(static_cast<std::size_t>(decoded) - *padding);
    return bytes;
}

}  // namespace engine::crypto
