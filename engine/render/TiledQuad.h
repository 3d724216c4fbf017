#pragma once
// Tiling a textured quad by a material's texture offset and scale without wrapping support in the
// drawing API: the quad is cut into pieces whose texture coordinates stay inside the picture.
// Clamp repeats the edge pixels outside it; Repeat lays whole copies (at most MAX_TILES per axis).
#include <array>
#include <functional>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

// A piece to draw: corners (top-left, top-right, bottom-right, bottom-left) and their texture
// coordinates in the picture's 0..1 space (origin top-left).
struct QuadPiece {
    std::array<glm::vec3, 4> corners;
    std::array<glm::vec2, 4> uvs;
};

inline constexpr int MAX_TILES = 64;

// corners: the quad; region: the sub-rectangle of the texture a surface coordinate 0..1 maps to
// (min, max; a whole texture is (0,0)-(1,1)); offset and scale: the material's tiling; textureSize:
// the picture's pixels (a piece beyond a clamped picture reads one texel of its edge).
void CutTiledQuad(const std::array<glm::vec3, 4>& corners, glm::vec2 regionMin, glm::vec2 regionMax, glm::vec2 offset,
                  glm::vec2 scale, Texture::WrapMode wrap, glm::ivec2 textureSize,
                  const std::function<void(const QuadPiece&)>& emit);

}  // namespace engine
