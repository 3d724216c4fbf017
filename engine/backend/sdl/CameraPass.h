#pragma once
// CameraPass: draws one camera: its layers' quads and sparks, back to front, each run of surfaces
// that share a light set multiplied by that set's light map, unlit surfaces as painted.
//
// Fast path: a camera that clears to opaque black with one lit run first draws straight into
// its viewport and multiplies it there (black times anything is black). Otherwise each lit run
// is drawn into a clear layer, multiplied, and laid over the camera's picture, which is then laid
// over what earlier cameras drew. (Soft edges of lit surfaces over earlier cameras come out a
// little darker than a shader would draw them: SDL blends straight, not premultiplied, alpha.)
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/LightMapper.h"
#include "engine/backend/sdl/RenderTargets.h"
#include "engine/backend/sdl/SceneLights.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"

namespace engine {

// What cameras may draw this frame.
struct SceneDrawables {
    std::vector<const QuadRenderer*> quads;
    std::vector<const ParticleEffect*> particles;
    static SceneDrawables Collect(const World& world);
};

class CameraPass {
public:
    CameraPass(SDL_Renderer* renderer, TextureCache& textures, RenderTargets& targets, LightMapper& lights)
        : m_renderer(renderer), m_textures(textures), m_targets(targets), m_lightMapper(lights) {}

    // Draws the camera into its viewport of area (pixels of the current target, y down), or into
    // its own target texture; the renderer draws into the same target afterwards.
    void Draw(const Camera& camera, const SDL_Rect& area, const SceneDrawables& scene, const SceneLights& lights);

private:
    struct Item {
        const QuadRenderer* quad = nullptr;
        const ParticleEffect* sparks = nullptr;
        LightSet lights = UNLIT;
        int order = 0;
        float depth = 0.0f;
        std::uint64_t serial = 0;
    };
    struct Run {
        std::size_t begin, end;
        LightSet lights;
    };

    std::vector<Item> Gather(const Camera& camera, const SceneDrawables& scene, const SceneLights& lights) const;
    static std::vector<Run> Runs(const std::vector<Item>& items);
    void DrawItems(const Camera& camera, const std::vector<Item>& items, std::size_t begin, std::size_t end);
    void DrawQuad(const Camera& camera, const QuadRenderer& quad, class GeometryBatch& batch);
    void DrawSparks(const Camera& camera, const ParticleEffect& sparks, class GeometryBatch& batch);
    void Multiply(const Camera& camera, LightSet set, const SceneLights& lights, SDL_Texture* into, const SDL_Rect* viewport,
                  int width, int height);

    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    RenderTargets& m_targets;
    LightMapper& m_lightMapper;
};

}  // namespace engine
