#pragma once
// Base64 (RFC 4648, standard alphabet), the text form of the stored save record.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine::crypto {

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// The bytes of a Base64 text in the form Base64Encode writes; none for anything else
// (a length that is not a multiple of 4, a character outside the alphabet, misplaced "=",
// white space or line breaks).
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine::crypto
