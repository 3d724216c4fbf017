#include "engine/backend/sdl/CameraPass.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/core/Transform.h"
#include "engine/render/Layers.h"
#include "engine/render/TiledQuad.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// A camera's screen point (pixels, y up, from the target's origin) in its viewport's pixels (y down).
glm::vec2 ToView(const Camera& camera, glm::vec3 screen) {
    Rect view = camera.pixelRect();
    return {screen.x - view.x, view.y + view.height - screen.y};
}

SDL_BlendMode BlendOf(Material::Blend blend) {
    return blend == Material::Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

constexpr std::array<glm::vec2, 4> WHOLE_UV{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};

}  // namespace

SceneDrawables SceneDrawables::Collect(const World& world) {
    SceneDrawables scene;
    for (const QuadRenderer* quad : world.FindObjectsOfType<QuadRenderer>())
        if (quad->IsVisible()) scene.quads.push_back(quad);
    // Sparks inside a canvas are drawn with it (CanvasPass), not by cameras.
    for (const ParticleEffect* sparks : world.FindObjectsOfType<ParticleEffect>())
        if (sparks->isActiveAndEnabled() && !sparks->particles().empty() && !sparks->gameObject().GetComponentInParent<Canvas>())
            scene.particles.push_back(sparks);
    return scene;
}

std::vector<CameraPass::Item> CameraPass::Gather(const Camera& camera, const SceneDrawables& scene, const SceneLights& lights) const {
    std::vector<Item> items;
    for (const QuadRenderer* quad : scene.quads) {
        int layer = quad->gameObject().layer();
        if (!MaskContains(camera.cullingMask(), layer)) continue;
        Item item;
        item.quad = quad;
        item.lights = quad->material().lit ? lights.ForLayer(layer) : UNLIT;
        item.order = quad->sortingOrder();
        item.depth = camera.WorldToCameraPoint(quad->bounds().center).z;
        item.serial = quad->Serial();
        items.push_back(item);
    }
    for (const ParticleEffect* sparks : scene.particles) {
        if (!MaskContains(camera.cullingMask(), sparks->gameObject().layer())) continue;
        Item item;
        item.sparks = sparks;
        item.depth = camera.WorldToCameraPoint(sparks->transform().position()).z;
        item.serial = sparks->Serial();
        items.push_back(item);
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;  // farther first
        return a.serial < b.serial;
    });
    return items;
}

std::vector<CameraPass::Run> CameraPass::Runs(const std::vector<Item>& items) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (runs.empty() || runs.back().lights != items[i].lights) runs.push_back({i, i, items[i].lights});
        runs.back().end = i + 1;
    }
    return runs;
}

void CameraPass::Draw(const Camera& camera, const SDL_Rect& area, const SceneDrawables& scene, const SceneLights& lights) {
    SDL_Texture* outer = SDL_GetRenderTarget(m_renderer);
    SDL_Texture* destination = outer;
    SDL_Rect space = area;
    if (camera.targetTexture()) {
        destination = m_textures.Get(*camera.targetTexture());
        if (!destination) return;
        space = {0, 0, camera.targetTexture()->width(), camera.targetTexture()->height()};
    }
    Rect view = camera.pixelRect();
    SDL_Rect viewport{space.x + static_cast<int>(std::lround(view.x)),
                      space.y + space.h - static_cast<int>(std::lround(view.y + view.height)),
                      static_cast<int>(std::lround(view.width)), static_cast<int>(std::lround(view.height))};
    bool clears = camera.clearFlags() == Camera::ClearFlags::SolidColor;
    std::vector<Item> items = Gather(camera, scene, lights);
    if (viewport.w <= 0 || viewport.h <= 0 || (!clears && items.empty())) return;

    std::vector<Run> runs = Runs(items);
    Color background = camera.backgroundColor();
    Color32 clearColor = clears ? ToColor32(background) : Color32(0, 0, 0, 0);
    bool clearsBlack = clears && clearColor == Color32(0, 0, 0, 255);
    std::size_t litRuns = std::count_if(runs.begin(), runs.end(), [](const Run& run) { return run.lights != UNLIT; });
    bool direct = clearsBlack && (litRuns == 0 || (litRuns == 1 && runs.front().lights != UNLIT));
    SDL_Rect whole{0, 0, viewport.w, viewport.h};

    if (direct) {
        SDL_SetRenderTarget(m_renderer, destination);
        SDL_RenderSetViewport(m_renderer, &viewport);
        FillRect(m_renderer, &whole, {0, 0, 0, 255});
        for (const Run& run : runs) {
            DrawItems(camera, items, run.begin, run.end);
            if (run.lights != UNLIT) Multiply(camera, run.lights, lights, destination, &viewport, viewport.w, viewport.h);
        }
    } else {
        SDL_Texture* picture = m_targets.Get(RenderTargets::Purpose::Camera, viewport.w, viewport.h);
        SDL_Texture* layer = litRuns ? m_targets.Get(RenderTargets::Purpose::Layer, viewport.w, viewport.h) : nullptr;
        if (!picture || (litRuns && !layer)) return;
        SDL_SetRenderTarget(m_renderer, picture);
        FillRect(m_renderer, nullptr, {clearColor.r, clearColor.g, clearColor.b, clearColor.a});
        for (const Run& run : runs) {
            if (run.lights == UNLIT) {
                SDL_SetRenderTarget(m_renderer, picture);
                DrawItems(camera, items, run.begin, run.end);
                continue;
            }
            SDL_SetRenderTarget(m_renderer, layer);
            FillRect(m_renderer, nullptr, {0, 0, 0, 0});
            DrawItems(camera, items, run.begin, run.end);
            Multiply(camera, run.lights, lights, layer, nullptr, viewport.w, viewport.h);
            SDL_SetRenderTarget(m_renderer, picture);
            SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(m_renderer, layer, nullptr, nullptr);
        }
        SDL_SetRenderTarget(m_renderer, destination);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(m_renderer, picture, nullptr, &viewport);
    }
    SDL_SetRenderTarget(m_renderer, outer);
}

void CameraPass::Multiply(const Camera& camera, LightSet set, const SceneLights& lights, SDL_Texture* into,
                          const SDL_Rect* viewport, int width, int height) {
    SDL_Texture* map = m_lightMapper.Build(camera, lights.Spots(set), lights.Ambient(set), width, height);
    SDL_SetRenderTarget(m_renderer, into);
    if (viewport) SDL_RenderSetViewport(m_renderer, viewport);
    if (!map) return;
    SDL_SetTextureBlendMode(map, SDL_BLENDMODE_MOD);
    SDL_Rect whole{0, 0, width, height};
    SDL_RenderCopy(m_renderer, map, nullptr, &whole);
}

void CameraPass::DrawItems(const Camera& camera, const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    GeometryBatch batch(m_renderer);
    for (std::size_t i = begin; i < end; ++i) {
        if (items[i].quad) DrawQuad(camera, *items[i].quad, batch);
        if (items[i].sparks) DrawSparks(camera, *items[i].sparks, batch);
    }
}

void CameraPass::DrawQuad(const Camera& camera, const QuadRenderer& quad, GeometryBatch& batch) {
    const Material& material = quad.material();
    SDL_Texture* texture = nullptr;
    if (material.mainTexture) {
        texture = m_textures.Get(*material.mainTexture);
        if (!texture) return;  // a picture that cannot be had draws nothing rather than a plain block
    }
    auto world = quad.WorldCorners();
    std::array<glm::vec3, 4> corners;
    for (int i = 0; i < 4; ++i) {
        glm::vec3 screen = camera.WorldToScreenPoint(world[i]);
        if (!camera.orthographic() && screen.z <= camera.nearClipPlane()) return;
        corners[i] = glm::vec3(ToView(camera, screen), 0.0f);
    }
    Color32 color = ToColor32(material.color);
    SDL_BlendMode blend = BlendOf(material.blend);
    auto emit = [&](const QuadPiece& piece) {
        std::array<glm::vec2, 4> flat;
        for (int i = 0; i < 4; ++i) flat[i] = glm::vec2(piece.corners[i]);
        batch.AddQuad(texture, blend, flat, piece.uvs, color);
    };
    Texture::WrapMode wrap = material.mainTexture ? material.mainTexture->wrapMode() : Texture::WrapMode::Clamp;
    glm::ivec2 size = material.mainTexture ? material.mainTexture->size() : glm::ivec2(1);
    CutTiledQuad(corners, {0, 0}, {1, 1}, material.mainTextureOffset, material.mainTextureScale, wrap, size, emit);
}

void CameraPass::DrawSparks(const Camera& camera, const ParticleEffect& sparks, GeometryBatch& batch) {
    SDL_Texture* texture = m_textures.Get(sparks.m_texture ? *sparks.m_texture : *m_lightMapper.softDisc());
    if (!texture) return;
    glm::quat facing = camera.transform().rotation();
    glm::vec3 right = facing * glm::vec3(1, 0, 0), up = facing * glm::vec3(0, 1, 0);
    for (const ParticleEffect::Particle& p : sparks.particles()) {
        glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        std::array<glm::vec3, 4> world{p.position - r + u, p.position + r + u, p.position + r - u, p.position - r - u};
        std::array<glm::vec2, 4> corners;
        bool visible = true;
        for (int i = 0; i < 4; ++i) {
            glm::vec3 screen = camera.WorldToScreenPoint(world[i]);
            visible = visible && (camera.orthographic() || screen.z > camera.nearClipPlane());
            corners[i] = ToView(camera, screen);
        }
        if (visible) batch.AddQuad(texture, SDL_BLENDMODE_BLEND, corners, WHOLE_UV, ToColor32(sparks.ColorOf(p)));
    }
}

}  // namespace engine
