#pragma once
// GeometryBatch: quads gathered into one SDL_RenderGeometry call while they share a texture and a
// blend mode; a change of either draws what was gathered first, so the order stays as given.
// A plain-coloured upright rectangle is filled instead (the software renderer fills several times
// faster than it draws triangles), without blending when opaque, and not at all when clear.
#include <array>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {

class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~GeometryBatch() { Flush(); }

    // A quad in target pixels (y down): corners top-left, top-right, bottom-right, bottom-left.
    void AddQuad(SDL_Texture* texture, SDL_BlendMode blend, const std::array<glm::vec2, 4>& corners,
                 const std::array<glm::vec2, 4>& uvs, const std::array<Color32, 4>& colors);
    void AddQuad(SDL_Texture* texture, SDL_BlendMode blend, const std::array<glm::vec2, 4>& corners,
                 const std::array<glm::vec2, 4>& uvs, Color32 color) {
        AddQuad(texture, blend, corners, uvs, std::array<Color32, 4>{color, color, color, color});
    }
    void Flush();
    int drawCalls() const { return m_drawCalls; }

private:
    bool AddPlainRect(SDL_BlendMode blend, const std::array<glm::vec2, 4>& corners, const std::array<Color32, 4>& colors);

    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    SDL_BlendMode m_blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};

}  // namespace engine
