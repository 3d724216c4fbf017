/*
 * Converts packed YUYV camera bytes to RGBA: YuyvToRgba walks groups of four bytes, and PutRgb
 * turns each group into two pixels that share one u and v.
 */
#include "engine/platform/CameraSource.h"

#include <algorithm>

namespace engine {
namespace {

std::uint8_t Clamp(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// BT.601 limited range in whole numbers (the ITU's 8-bit coefficients scaled by 256).
void PutRgb(std::uint8_t* out, int y, int u, int v) {
    const int c = 298 * (y - 16);
    const int d = u - 128;
    const int e = v - 128;
    // Adding 128 before the shift rounds to nearest: y 235 with u and v 128 gives (65262 + 128) >>
    // 8 = 255.
    out[0] = Clamp((c + 409 * e + 128) >> 8);
    out[1] = Clamp((c - 100 * d - 208 * e + 128) >> 8);
    out[2] = Clamp((c + 516 * d + 128) >> 8);
    out[3] = 255;
}

}  // namespace

std::vector<std::uint8_t> YuyvToRgba(const std::uint8_t* yuyv, glm::ivec2 size) {
    const std::size_t pairs = static_cast<std::size_t>(size.x / 2) * static_cast<std::size_t>(size.y);
    std::vector<std::uint8_t> rgba(pairs * 8);
    for (std::size_t i = 0; i < pairs; ++i) {
        const std::uint8_t* in = yuyv + i * 4;
        PutRgb(&rgba[i * 8], in[0], in[1], in[3]);
        PutRgb(&rgba[i * 8 + 4], in[2], in[1], in[3]);
    }
    return rgba;
}

}  // namespace engine
