#pragma once
// AES-256 in CBC mode with PKCS#7 padding, the cipher of the save record.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

inline constexpr std::size_t AES_KEY_SIZE = 32;
inline constexpr std::size_t AES_BLOCK_SIZE = 16;

// Encrypts and pads: the result is a whole number of blocks, one block longer when the plain text
// already ends on a block boundary. key32 must be 32 bytes and iv16 16 bytes.
Bytes AesCbcEncrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> iv16,
                    std::span<const std::uint8_t> plain);

// Decrypts and strips the padding; none when the cipher text is not whole blocks, its padding is
// wrong or it was made under another key or IV (which almost always shows as wrong padding).
std::optional<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key32, std::span<const std::uint8_t> iv16,
                                   std::span<const std::uint8_t> cipher);

}  // namespace engine::crypto
