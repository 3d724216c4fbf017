#pragma once
// Bytes: the byte buffers the crypto functions take and give, and text seen as bytes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a text as they are (UTF-8 text gives its UTF-8 bytes).
// warning: the view borrows the text's storage; keep the text alive while the view is used.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A text holding exactly the given bytes.
inline std::string ToText(std::span<const std::uint8_t> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace engine::crypto
