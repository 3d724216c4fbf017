/*
 * Collects quads as vertices and indices and hands them to SDL in one call when the texture or
 * blend mode changes, on Flush, or at destruction. Because the drawing is delayed, the textures
 * and the render target must stay valid and unchanged until the flush.
 */
#include "engine/backend/sdl/GeometryBatch.h"

#include <algorithm>

namespace engine {

void GeometryBatch::AddQuad(SDL_Texture* texture, SDL_BlendMode blend, const std::array<glm::vec2, 4>& corners,
                            const std::array<glm::vec2, 4>& uvs, const std::array<Color32, 4>& colors) {
    if (!texture && AddPlainRect(blend, corners, colors)) return;
    // What is gathered must go out under the old texture and blend mode before the members below
    // are overwritten.
    if (!m_vertices.empty() && (texture != m_texture || blend != m_blend)) Flush();
    m_texture = texture;
    m_blend = blend;
    int base = static_cast<int>(m_vertices.size());
    for (int i = 0; i < 4; ++i) {
        SDL_Vertex v;
        v.position = {corners[i].x, corners[i].y};
        v.color = {colors[i].r, colors[i].g, colors[i].b, colors[i].a};
        v.tex_coord = {uvs[i].x, uvs[i].y};
        m_vertices.push_back(v);
    }
    // Two triangles sharing a diagonal; the second quad has base 4 and gives 4, 5, 6, 6, 7, 4.
    for (int index : {0, 1, 2, 2, 3, 0}) m_indices.push_back(base + index);
}

bool GeometryBatch::AddPlainRect(SDL_BlendMode blend, const std::array<glm::vec2, 4>& corners,
                                 const std::array<Color32, 4>& colors) {
    const Color32 color = colors[0];
    auto same = [&](Color32 c) { return c.r == color.r && c.g == color.g && c.b == color.b && c.a == color.a; };
    if (!std::all_of(colors.begin(), colors.end(), same)) return false;
    const auto& c = corners;
    // Mirrored rectangles pass too, which is why the fill below takes the minimum and maximum of
    // opposite corners.
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return false;
    // Returning before Flush keeps the current batch whole. Without blending a clear colour still
    // overwrites pixels, so it must be filled.
    if (color.a == 0 && blend != SDL_BLENDMODE_NONE) return true;  // nothing to see
    Flush();
    // An opaque colour blends to itself: without blending it is a plain fill.
    if (blend == SDL_BLENDMODE_BLEND && color.a == 255) blend = SDL_BLENDMODE_NONE;
    const glm::vec2 low = glm::min(c[0], c[2]), high = glm::max(c[0], c[2]);
    const SDL_FRect rect{low.x, low.y, high.x - low.x, high.y - low.y};
    SDL_SetRenderDrawBlendMode(m_renderer, blend);
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(m_renderer, &rect);
    ++m_drawCalls;
    return true;
}

void GeometryBatch::Flush() {
    if (m_vertices.empty()) return;
    if (m_texture) {
        // Blend mode is state kept on the texture, so it is set right before the draw.
        SDL_SetTextureBlendMode(m_texture, m_blend);
    } else {
        SDL_SetRenderDrawBlendMode(m_renderer, m_blend);
    }
    SDL_RenderGeometry(m_renderer, m_texture, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                       static_cast<int>(m_indices.size()));
    ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

}  // namespace engine
