/*
 * Judges by form alone, decoding nothing, whether a text is strictly padded Base64, and counts its
 * closing "=".
 */
#include "engine/crypto/Base64Form.h"

#include <algorithm>

namespace engine::crypto {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::optional<std::size_t> StrictBase64Padding(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    const std::size_t body = text.find_last_not_of('=') + 1;  // npos + 1 == 0 for all "="
    const std::size_t padding = text.size() - body;
    // Empty text passes with 0 and "QQ==" with 2; "A===" stops here with 3.
    if (padding > 2) return std::nullopt;
    // An "=" before the last other character, as in "A=BC", fails here.
    if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(body), IsAlphabet))
        return std::nullopt;
    return padding;
}

}  // namespace engine::crypto
