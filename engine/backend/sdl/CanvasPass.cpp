#include "engine/backend/sdl/CanvasPass.h"

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

glm::vec2 ToArea(const Canvas& canvas, const SDL_Rect& area, glm::vec3 world) {
    glm::vec2 screen = canvas.WorldToScreenPoint(world);
    return {area.x + screen.x, area.y + area.h - screen.y};
}

}  // namespace

void CanvasPass::Draw(const SDL_Rect& area) {
    GeometryBatch batch(m_renderer);
    for (Canvas* canvas : EventSystem::SortedCanvases()) {
        canvas->UpdateLayout();
        for (Graphic* graphic : EventSystem::DrawList(*canvas)) DrawGraphic(*canvas, *graphic, area, batch);
        for (const ParticleEffect* sparks : canvas->gameObject().GetComponentsInChildren<ParticleEffect>())
            if (sparks->isActiveAndEnabled()) DrawSparks(*canvas, *sparks, area, batch);
    }
    batch.Flush();
    m_drawCalls = batch.drawCalls();
}

void CanvasPass::DrawGraphic(const Canvas& canvas, Graphic& graphic, const SDL_Rect& area, GeometryBatch& batch) {
    const UIMesh& mesh = graphic.BuildMesh();
    glm::mat4 toWorld = graphic.transform().LocalToWorldMatrix();
    SDL_BlendMode blend = graphic.material().blend == Material::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    for (std::size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
        std::uint8_t slot = mesh.vertices[q].texture;
        const auto& texture = slot < mesh.textures.size() ? mesh.textures[slot] : nullptr;
        SDL_Texture* sdl = texture ? m_textures.Get(*texture) : nullptr;
        if (texture && !sdl) continue;  // a picture that cannot be had draws nothing
        std::array<glm::vec2, 4> corners, uvs;
        std::array<Color32, 4> colors;
        for (int i = 0; i < 4; ++i) {
            const UIVertex& v = mesh.vertices[q + i];
            corners[i] = ToArea(canvas, area, glm::vec3(toWorld * glm::vec4(v.position, 1.0f)));
            uvs[i] = v.uv;
            colors[i] = v.color;
        }
        batch.AddQuad(sdl, blend, corners, uvs, colors);
    }
}

void CanvasPass::DrawSparks(const Canvas& canvas, const ParticleEffect& sparks, const SDL_Rect& area, GeometryBatch& batch) {
    SDL_Texture* texture = m_textures.Get(sparks.m_texture ? *sparks.m_texture : *m_spark);
    if (!texture) return;
    const Transform& plane = canvas.transform();
    glm::vec3 right = plane.rotation() * glm::vec3(1, 0, 0), up = plane.rotation() * glm::vec3(0, 1, 0);
    const std::array<glm::vec2, 4> whole{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    for (const ParticleEffect::Particle& p : sparks.particles()) {
        glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        batch.AddQuad(texture, SDL_BLENDMODE_BLEND,
                      {ToArea(canvas, area, p.position - r + u), ToArea(canvas, area, p.position + r + u),
                       ToArea(canvas, area, p.position + r - u), ToArea(canvas, area, p.position - r - u)},
                      whole, ToColor32(sparks.ColorOf(p)));
    }
}

}  // namespace engine
