#pragma once
// The strict form of Base64 the save record is stored in, checked before any library decodes it:
// the libraries are lenient (white space, line breaks, "=" read as zero bits).
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine::crypto {

// How many "=" end the text, or none when the text is not strict Base64: a length that is not a
// multiple of 4, a character outside the standard alphabet, or "=" anywhere but the last two places.
std::optional<std::size_t> StrictBase64Padding(std::string_view text);

// The length of the Base64 text for this many bytes.
constexpr std::size_t Base64Length(std::size_t bytes) { return 4 * ((bytes + 2) / 3); }

}  // namespace engine::crypto
