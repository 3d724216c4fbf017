// Colours as straight (not premultiplied) red, green, blue, alpha in 0..1, and the few helpers the
// painters share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>

namespace assetgen {

using Color = glm::vec4;

// 0xRRGGBB with an alpha.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(rgb & 0xFF) / 255.0f, alpha);
}

inline Color WithAlpha(Color c, float alpha) { return Color(c.r, c.g, c.b, alpha); }

inline Color Mix(Color a, Color b, float t) { return a + (b - a) * t; }

// Scales the brightness, keeping the alpha.
inline Color Shade(Color c, float k) {
    return Color(std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a);
}

inline float Smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace assetgen
