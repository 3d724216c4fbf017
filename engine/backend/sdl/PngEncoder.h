#pragma once
// PNG encoding of RGBA pixels (rows from the top) through SDL2_image, into memory.
#include <cstdint>
#include <vector>

namespace engine {

// The PNG file's bytes; empty (and a log line) on failure.
std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace engine
