/*
 * Projects the mesh quads and particles of each sorted canvas to target pixels and submits them to
 * one shared GeometryBatch, in drawing order. DrawGraphic first asks AsPlainCopy whether a quad is
 * a simple rectangle copy; if so, and prepared copies are in use, a ready-made picture replaces
 * it. Other quads go to the batch with their own corners and colours.
 */
#include "engine/backend/sdl/CanvasPass.h"

#include <cmath>
#include <optional>

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Canvas screen points count y up from the bottom, the target counts it down, so y is flipped
// within area. With area at (100, 50) sized 800 × 600, screen point (10, 20) lands on (110, 630).
glm::vec2 ToArea(const Canvas& canvas, const SDL_Rect& area, glm::vec3 world) {
    glm::vec2 screen = canvas.WorldToScreenPoint(world);
    return {area.x + screen.x, area.y + area.h - screen.y};
}

// The source pixels and flips of a quad that copies a whole-pixel part of its picture onto an
// axis-aligned rectangle in one colour; none for anything else.
struct PlainCopy {
    SDL_Rect part;
    glm::vec2 min, size;
    bool flipX, flipY;
};
std::optional<PlainCopy> AsPlainCopy(const std::array<glm::vec2, 4>& c, const std::array<glm::vec2, 4>& uv, const std::array<Color32, 4>& colors,
                                     glm::ivec2 textureSize) {
    constexpr float EPS = 0.01f;
    auto near = [](float a, float b) { return std::abs(a - b) < EPS; };
    if (colors[0] != colors[1] || colors[0] != colors[2] || colors[0] != colors[3]) return std::nullopt;
    // Corners run round the quad, so edges 0-1 and 2-3 must be horizontal and the other two
    // vertical. A sheared or tilted quad fails, and so does a quarter turn, whose edge 0-1 is
    // vertical.
    if (!near(c[0].y, c[1].y) || !near(c[2].y, c[3].y) || !near(c[0].x, c[3].x) || !near(c[1].x, c[2].x)) return std::nullopt;
    if (!near(uv[0].y, uv[1].y) || !near(uv[2].y, uv[3].y) || !near(uv[0].x, uv[3].x) || !near(uv[1].x, uv[2].x)) return std::nullopt;
    // The part must begin and end on whole pixels inside the picture. In a picture 64 pixels wide,
    // u from 0.25 to 0.75 gives 16 to 48, so part.x is 16 and part.w is 32.
    glm::vec2 a = uv[0] * glm::vec2(textureSize), b = uv[2] * glm::vec2(textureSize);
    glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
    if (!near(low.x, std::round(low.x)) || !near(low.y, std::round(low.y)) || !near(high.x, std::round(high.x)) ||
        !near(high.y, std::round(high.y)) || low.x < -EPS || low.y < -EPS || high.x > textureSize.x + EPS || high.y > textureSize.y + EPS)
        return std::nullopt;
    SDL_Rect part{static_cast<int>(std::lround(low.x)), static_cast<int>(std::lround(low.y)), static_cast<int>(std::lround(high.x - low.x)),
                  static_cast<int>(std::lround(high.y - low.y))};
    if (part.w <= 0 || part.h <= 0) return std::nullopt;
    glm::vec2 min(std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y)), max(std::max(c[0].x, c[1].x), std::max(c[0].y, c[3].y));
    bool mirroredX = c[0].x > c[1].x, mirroredY = c[0].y > c[3].y;
    // A mirrored rectangle and a reversed uv cancel out. With corners running from x 90 to 10 and
    // source pixels from 48 to 16, both tests are true and flipX is false.
    return PlainCopy{part, min, max - min, mirroredX != (a.x > b.x), mirroredY != (a.y > b.y)};
}

}  // namespace

void CanvasPass::Draw(const SDL_Rect& area) {
    GeometryBatch batch(m_renderer);
    for (Canvas* canvas : EventSystem::SortedCanvases()) {
        // Layout comes first, because the meshes and transforms read below depend on it.
        canvas->UpdateLayout();
        for (Graphic* graphic : EventSystem::DrawList(*canvas)) DrawGraphic(*canvas, *graphic, area, batch);
        for (const ParticleEffect* sparks : canvas->gameObject().GetComponentsInChildren<ParticleEffect>())
            if (sparks->isActiveAndEnabled()) DrawSparks(*canvas, *sparks, area, batch);
    }
    // The count is read after the flush, so it takes in quads held back until then.
    batch.Flush();
    m_drawCalls = batch.drawCalls();
}

void CanvasPass::DrawGraphic(const Canvas& canvas, Graphic& graphic, const SDL_Rect& area, GeometryBatch& batch) {
    const UIMesh& mesh = graphic.BuildMesh();
    glm::mat4 toWorld = graphic.transform().LocalToWorldMatrix();
    SDL_BlendMode blend = graphic.material().blend == Material::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Four vertices make a quad; an incomplete group at the end is ignored. Ten vertices give two
    // quads.
    for (std::size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
        std::uint8_t slot = mesh.vertices[q].texture;
        // The first vertex's slot decides for the whole quad. A slot beyond the list, or an empty
        // one, means a quad without a picture, drawn from its colours alone.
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
        if (m_prepared && sdl && blend == SDL_BLENDMODE_BLEND) {
            if (auto copy = AsPlainCopy(corners, uvs, colors, texture->size())) {
                SDL_Rect at = PreparedTextures::Snap(copy->min, copy->min + copy->size);
                // Size, colour and flips are part of the request, so the returned picture already
                // contains them. That is why it is drawn below with plain 0 to 1 uvs and colour
                // 255; applying colors[0] again would tint it twice. With neither a texture nor
                // the clear mark, the quad falls through to the ordinary path.
                PreparedTextures::Prepared prepared = m_prepared->Get(
                    {sdl, texture->id() * 1000003u + texture->revision(), copy->part, at.w, at.h, colors[0], copy->flipX, copy->flipY});
                if (prepared.clear) continue;
                if (prepared.texture) {
                    glm::vec2 a(at.x, at.y), b(at.x + at.w, at.y + at.h);
                    batch.AddQuad(prepared.texture, prepared.blend, {a, glm::vec2(b.x, a.y), b, glm::vec2(a.x, b.y)},
                                  {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}, Color32(255));
                    continue;
                }
            }
        }
        batch.AddQuad(sdl, blend, corners, uvs, colors);
    }
}

void CanvasPass::DrawSparks(const Canvas& canvas, const ParticleEffect& sparks, const SDL_Rect& area, GeometryBatch& batch) {
    SDL_Texture* texture = m_textures.Get(sparks.m_texture ? *sparks.m_texture : *m_spark);
    if (!texture) return;
    const Transform& plane = canvas.transform();
    // Sparks lie flat in the canvas's plane, so a turned canvas turns them too. Each corner is
    // half the particle's size from its centre along both axes.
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
