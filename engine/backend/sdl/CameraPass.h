#pragma once
// CameraPass: draws one camera: its layers' quads and sparks, back to front, straight into its
// viewport. Unlit surfaces show as painted. A run of lit surfaces (one set of lights) is drawn in
// the ambient light's tint wherever no spot light reaches; inside the regions the spots light
// (LitRegions), the surfaces are drawn at their own colours, multiplied by the region's light map
// and given the spots' rims. So the light map costs what the light covers, not the screen.
//
// A region over a camera's cleared black is drawn in place; over what earlier cameras drew, in a
// clear layer laid over it. (Soft edges in such a layer come out a little darker than a shader
// would draw them: SDL blends straight, not premultiplied, alpha.)
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/LightMapper.h"
#include "engine/backend/sdl/LitRegions.h"
#include "engine/backend/sdl/PreparedTextures.h"
#include "engine/backend/sdl/RenderTargets.h"
#include "engine/backend/sdl/SceneLights.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"

namespace engine {

class GeometryBatch;

// What cameras may draw this frame.
struct SceneDrawables {
    std::vector<const QuadRenderer*> quads;
    std::vector<const ParticleEffect*> particles;
    static SceneDrawables Collect(const World& world);
};

struct CameraPassSettings {
    PreparedTextures* prepared = nullptr;  // scaled and tinted copies (the software renderer), or none
    int regionMapDivisor = 1;              // light map resolution of a spot's region: 1 / this
    int screenMapDivisor = 1;              // ... of a region that covers most of the viewport
};

class CameraPass {
public:
    CameraPass(SDL_Renderer* renderer, TextureCache& textures, RenderTargets& targets, LightMapper& lights, CameraPassSettings settings)
        : m_renderer(renderer), m_textures(textures), m_targets(targets), m_lightMapper(lights), m_settings(settings) {}

    // Draws the camera into its viewport of area (pixels of the current target, y down), or into
    // its own target texture; the renderer draws into the same target afterwards.
    void Draw(const Camera& camera, const SDL_Rect& area, const SceneDrawables& scene, const SceneLights& lights);

    // A region covering more than this share of the viewport is drawn as the whole viewport.
    static constexpr double WHOLE_VIEW_SHARE = 0.6;

private:
    struct Item {
        const QuadRenderer* quad = nullptr;
        const ParticleEffect* sparks = nullptr;
        LightSet lights = UNLIT;
        int order = 0;
        float depth = 0.0f;
        std::uint64_t serial = 0;
        PixelBox box;  // viewport pixels
    };
    struct Run {
        std::size_t begin, end;
        LightSet lights;
    };
    // Where the camera draws: a target (nullptr: the window) and the viewport inside it.
    struct Destination {
        SDL_Texture* texture = nullptr;
        SDL_Rect viewport{};
        void Select(SDL_Renderer* renderer) const;
    };

    std::vector<Item> Gather(const Camera& camera, const SceneDrawables& scene, const SceneLights& lights, const PixelBox& view) const;
    static std::vector<Run> Runs(const std::vector<Item>& items);
    void DrawLitRun(const Camera& camera, const std::vector<Item>& items, const Run& run, const SceneLights& lights,
                    const Destination& destination, bool overBlack);
    void DrawRegion(const Camera& camera, const std::vector<Item>& items, const Run& run, const std::vector<const SpotLight*>& spots,
                    Color ambient, const PixelBox& region, int divisor, const Destination& destination, bool overBlack);
    void DrawItem(const Camera& camera, const Item& item, Color tint, glm::vec2 origin, GeometryBatch& batch);
    void DrawQuad(const Camera& camera, const QuadRenderer& quad, Color tint, glm::vec2 origin, GeometryBatch& batch);
    void DrawSparks(const Camera& camera, const ParticleEffect& sparks, glm::vec2 origin, GeometryBatch& batch);

    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    RenderTargets& m_targets;
    LightMapper& m_lightMapper;
    CameraPassSettings m_settings;
};

}  // namespace engine
