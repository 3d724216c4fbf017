#pragma once
// PngWriter: RGBA pixels as a PNG file's bytes with no compression (stored deflate blocks), for
// backends that have no image library. Any PNG reader opens it; it is as large as the pixels.
#include <cstdint>
#include <vector>

namespace engine {

// rgba: width × height × 4 bytes, rows from the top. Empty when the sizes do not match.
std::vector<std::uint8_t> WriteStoredPng(const std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace engine
