#pragma once
// Color: red, green, blue and alpha in 0..1 (glm::vec4), and its 8-bit form for meshes and pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

using Color = glm::vec4;
using Color32 = glm::u8vec4;

namespace colors {
inline constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color GREY{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace colors

// Rounds each channel to 0..255 (values outside 0..1 are clamped).
inline Color32 ToColor32(Color color) {
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

inline Color FromColor32(Color32 color) { return Color(color) / 255.0f; }

}  // namespace engine
