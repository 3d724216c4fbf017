#include "engine/backend/sdl/CanvasPass.h"

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void CanvasPass::Draw(const SDL_Rect& area) {
    GeometryBatch batch(m_renderer);
    for (Canvas* canvas : EventSystem::SortedCanvases()) {
        canvas->UpdateLayout();
        for (Graphic* graphic : EventSystem::DrawList(*canvas)) {
            const UIMesh& mesh = graphic->BuildMesh();
            glm::mat4 toWorld = graphic->transform().LocalToWorldMatrix();
            SDL_BlendMode blend = graphic->material().blend == Material::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            for (std::size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
                std::uint8_t slot = mesh.vertices[q].texture;
                const auto& texture = slot < mesh.textures.size() ? mesh.textures[slot] : nullptr;
                SDL_Texture* sdl = texture ? m_textures.Get(*texture) : nullptr;
                if (texture && !sdl) continue;  // a picture that cannot be had draws nothing
                std::array<glm::vec2, 4> corners, uvs;
                std::array<Color32, 4> colors;
                for (int i = 0; i < 4; ++i) {
                    const UIVertex& v = mesh.vertices[q + i];
                    glm::vec2 screen = canvas->WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(v.position, 1.0f)));
                    corners[i] = {area.x + screen.x, area.y + area.h - screen.y};
                    uvs[i] = v.uv;
                    colors[i] = v.color;
                }
                batch.AddQuad(sdl, blend, corners, uvs, colors);
            }
        }
    }
    batch.Flush();
    m_drawCalls = batch.drawCalls();
}

}  // namespace engine
