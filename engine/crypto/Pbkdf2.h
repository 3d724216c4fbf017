#pragma once
// PBKDF2 with HMAC-SHA1 (RFC 8018), the key derivation of the save record.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// Derives `length` bytes from the password's bytes and the salt. iterations must be at least 1.
Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length);

}  // namespace engine::crypto
