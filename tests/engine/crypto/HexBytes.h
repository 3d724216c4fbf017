#pragma once
// Test vectors are written in hex; this turns them into bytes.
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

inline Bytes FromHex(std::string_view hex) {
    auto nibble = [](char c) { return static_cast<std::uint8_t>(c <= '9' ? c - '0' : c - 'a' + 10); };
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    return bytes;
}

}  // namespace engine::crypto
