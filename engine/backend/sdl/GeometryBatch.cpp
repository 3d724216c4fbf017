#include "engine/backend/sdl/GeometryBatch.h"

namespace engine {

void GeometryBatch::AddQuad(SDL_Texture* texture, SDL_BlendMode blend, const std::array<glm::vec2, 4>& corners,
                            const std::array<glm::vec2, 4>& uvs, const std::array<Color32, 4>& colors) {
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
    for (int index : {0, 1, 2, 2, 3, 0}) m_indices.push_back(base + index);
}

void GeometryBatch::Flush() {
    if (m_vertices.empty()) return;
    if (m_texture) {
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
