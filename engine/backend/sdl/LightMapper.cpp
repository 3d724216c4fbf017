#include "engine/backend/sdl/LightMapper.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/GeometryBatch.h"
#include "engine/core/Transform.h"

namespace engine {

std::shared_ptr<Texture> MakeSoftDisc(int size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 255);
    float half = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            float t = std::clamp((1.0f - r) / 0.3f, 0.0f, 1.0f);
            float alpha = t * t * (3.0f - 2.0f * t);
            pixels[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return std::make_shared<Texture>(glm::ivec2(size), std::move(pixels));
}

LightMapper::LightMapper(SDL_Renderer* renderer, TextureCache& textures, RenderTargets& targets)
    : m_renderer(renderer), m_textures(textures), m_targets(targets), m_softDisc(MakeSoftDisc(256)) {}

SDL_Texture* LightMapper::Build(const Camera& camera, const std::vector<const SpotLight*>& spots, Color ambient, int width,
                                int height) {
    SDL_Texture* map = m_targets.Get(RenderTargets::Purpose::LightMap, width, height);
    if (!map) return nullptr;
    SDL_SetRenderTarget(m_renderer, map);
    FillRect(m_renderer, nullptr, {ToColor32(ambient).r, ToColor32(ambient).g, ToColor32(ambient).b, 255});

    Rect view = camera.pixelRect();
    auto toMap = [&](glm::vec3 screen) { return glm::vec2(screen.x - view.x, view.y + view.height - screen.y); };
    GeometryBatch batch(m_renderer);
    for (const SpotLight* spot : spots) {
        auto footprint = spot->Footprint();
        if (!footprint) continue;
        glm::vec3 right = footprint->planeRight * footprint->radius, up = footprint->planeUp * footprint->radius;
        std::array<glm::vec3, 4> world{footprint->center - right + up, footprint->center + right + up,
                                       footprint->center + right - up, footprint->center - right - up};
        std::array<glm::vec2, 4> corners;
        bool visible = true;
        for (int i = 0; i < 4; ++i) {
            glm::vec3 screen = camera.WorldToScreenPoint(world[i]);
            visible = visible && (camera.orthographic() || screen.z > camera.nearClipPlane());
            corners[i] = toMap(screen);
        }
        if (!visible) continue;
        SDL_Texture* picture = m_textures.Get(spot->cookie() ? *spot->cookie() : *m_softDisc);
        if (!picture) continue;
        // Intensities above 1 add the footprint several times, so its soft edge grows brighter too.
        int passes = std::clamp(static_cast<int>(std::ceil(spot->intensity())), 1, 8);
        Color32 color = ToColor32(glm::vec4(glm::vec3(spot->color()) * (spot->intensity() / passes), 1.0f));
        for (int pass = 0; pass < passes; ++pass)
            batch.AddQuad(picture, SDL_BLENDMODE_ADD, corners, {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}, color);
    }
    batch.Flush();
    return map;
}

}  // namespace engine
