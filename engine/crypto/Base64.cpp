#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"

namespace engine::crypto {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// How many "=" end the text, or none when the text is not strict Base64. OpenSSL's decoder is
// lenient (it skips white space and treats "=" as zero bits), so the checking is done here.
std::optional<std::size_t> PaddingOf(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    const std::size_t body = text.find_last_not_of('=') + 1;  // npos + 1 == 0 for all "="
    const std::size_t padding = text.size() - body;
    if (padding > 2) return std::nullopt;
    if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(body), IsAlphabet))
        return std::nullopt;
    return padding;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    ENGINE_ASSERT(bytes.size() <= INT_MAX / 4 * 3 - 3, "Base64 input must fit OpenSSL's int lengths");
    // EVP_EncodeBlock writes a NUL after the text: leave room for it, then drop it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    const std::optional<std::size_t> padding = PaddingOf(text);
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
