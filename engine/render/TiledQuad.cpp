#include "engine/render/TiledQuad.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// A stretch of the surface along one axis and the texture coordinates (0..1) at its ends.
struct Segment {
    float s0, s1, u0, u1;
};

// Cuts s in 0..1 where t = s * scale + offset crosses the picture's edges (clamp) or whole numbers (repeat).
std::vector<Segment> CutAxis(float offset, float scale, Texture::WrapMode wrap, float edge) {
    float t0 = offset, t1 = offset + scale;
    std::vector<float> cuts{0.0f, 1.0f};
    auto addCrossing = [&](float t) {
        if (scale == 0.0f) return;
        float s = (t - offset) / scale;
        if (s > 0.0f && s < 1.0f) cuts.push_back(s);
    };
    if (wrap == Texture::WrapMode::Clamp) {
        addCrossing(0.0f);
        addCrossing(1.0f);
    } else {
        float low = std::floor(std::min(t0, t1)), high = std::ceil(std::max(t0, t1));
        if (high - low > MAX_TILES) high = low + MAX_TILES;  // beyond this a tile is smaller than a pixel
        for (float t = low + 1.0f; t < high; t += 1.0f) addCrossing(t);
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<Segment> segments;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        float s0 = cuts[i], s1 = cuts[i + 1];
        if (s1 - s0 <= 1e-6f) continue;
        float a = s0 * scale + offset, b = s1 * scale + offset;
        if (wrap == Texture::WrapMode::Clamp) {
            a = std::clamp(a, 0.0f, 1.0f);
            b = std::clamp(b, 0.0f, 1.0f);
            // A piece beyond the picture repeats its edge. Give it a sliver of the edge rather than
            // a zero-width span: renderers may take an empty source as "no texture" and draw the
            // vertex colour (a white flash where the end effect covers the screen).
            if (a == b) {
                a = b < 0.5f ? 0.0f : 1.0f - edge;
                b = a + edge;
            }
        } else {
            float cell = std::floor((a + b) * 0.5f);
            a -= cell;
            b -= cell;
        }
        segments.push_back({s0, s1, a, b});
    }
    return segments;
}

glm::vec3 Bilinear(const std::array<glm::vec3, 4>& c, float sx, float sy) {
    glm::vec3 top = glm::mix(c[0], c[1], sx);
    glm::vec3 bottom = glm::mix(c[3], c[2], sx);
    return glm::mix(top, bottom, sy);
}

}  // namespace

void CutTiledQuad(const std::array<glm::vec3, 4>& corners, glm::vec2 regionMin, glm::vec2 regionMax, glm::vec2 offset,
                  glm::vec2 scale, Texture::WrapMode wrap, glm::ivec2 textureSize,
                  const std::function<void(const QuadPiece&)>& emit) {
    glm::vec2 span = regionMax - regionMin;
    // One texel, in the region's own 0..1 units: the sliver an edge piece reads.
    glm::vec2 texel = glm::min(glm::vec2(0.5f), 1.0f / (glm::vec2(glm::max(textureSize, glm::ivec2(1))) * glm::max(glm::abs(span), glm::vec2(1e-6f))));
    for (const Segment& x : CutAxis(offset.x, scale.x, wrap, texel.x)) {
        for (const Segment& y : CutAxis(offset.y, scale.y, wrap, texel.y)) {
            QuadPiece piece;
            piece.corners = {Bilinear(corners, x.s0, y.s0), Bilinear(corners, x.s1, y.s0), Bilinear(corners, x.s1, y.s1),
                             Bilinear(corners, x.s0, y.s1)};
            auto uv = [&](float u, float v) { return regionMin + glm::vec2(u, v) * span; };
            piece.uvs = {uv(x.u0, y.u0), uv(x.u1, y.u0), uv(x.u1, y.u1), uv(x.u0, y.u1)};
            emit(piece);
        }
    }
}

}  // namespace engine
