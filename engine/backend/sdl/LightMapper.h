#pragma once
// LightMapper: a camera's light, as pictures in its viewport's pixels. The light map of a region
// is the ambient colour plus each spot light's footprint (a soft disc, patterned by the light's
// cookie) added at colour × intensity; lit surfaces are multiplied by it, so it saturates at their
// own colours. The rims (SpotLight::rimColor) are added after the multiply: they glow above it.
// A map may be drawn at a fraction of the region's resolution: light is smooth, and the multiply
// stretches it with linear filtering.
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/backend/sdl/LitRegions.h"
#include "engine/backend/sdl/PreparedTextures.h"
#include "engine/backend/sdl/RenderTargets.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"

namespace engine {

class GeometryBatch;

class LightMapper {
public:
    // prepared: copies of the footprints at their drawn size (the software renderer), or none.
    LightMapper(SDL_Renderer* renderer, TextureCache& textures, RenderTargets& targets, PreparedTextures* prepared);
    ~LightMapper();
    LightMapper(const LightMapper&) = delete;
    LightMapper& operator=(const LightMapper&) = delete;

    // A spot's footprint as the camera shows it: corners in viewport pixels (y down, top-left,
    // top-right, bottom-right, bottom-left); none when it does not reach its plane or lies behind the camera.
    static std::optional<std::array<glm::vec2, 4>> FootprintCorners(const Camera& camera, const SpotLight& spot);

    // The light map of region (viewport pixels) at 1/divisor resolution, in the top-left `used`
    // part of the LightMap target. Leaves the renderer drawing into that target.
    SDL_Texture* Build(const Camera& camera, const std::vector<const SpotLight*>& spots, Color ambient, const PixelBox& region,
                       int divisor, SDL_Rect& used);
    // Adds the spots' rims to the current target, whose pixel (0, 0) is viewport pixel origin.
    void AddRims(const Camera& camera, const std::vector<const SpotLight*>& spots, glm::vec2 origin, GeometryBatch& batch);

    // The soft round picture of footprints and sparks.
    const std::shared_ptr<Texture>& softDisc() const { return m_softDisc; }

private:
    // The footprint's picture: the soft disc, or the cookie's colours inside the disc's edge.
    SDL_Texture* FootprintPicture(const SpotLight& spot);
    // Adds a picture over corners at colour, from a prepared copy where there is one.
    void AddPicture(GeometryBatch& batch, SDL_Texture* picture, std::uint64_t key, const std::array<glm::vec2, 4>& corners, Color32 color);

    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    RenderTargets& m_targets;
    PreparedTextures* m_prepared;
    std::shared_ptr<Texture> m_softDisc;
    std::shared_ptr<Texture> m_rim;
    struct CookiePicture {
        std::uint64_t revision = 0;
        SDL_Texture* texture = nullptr;
    };
    std::unordered_map<std::uint64_t, CookiePicture> m_cookies;  // by cookie texture id
};

// A white disc of the given size, opaque to 70 % of its radius and fading smoothly to its edge.
std::shared_ptr<Texture> MakeSoftDisc(int size);
// The rim's picture: a bright ring just inside the disc's fading edge over a sheen, the light a
// strong spot scatters: it lifts the pool a little above its surfaces' own colours.
std::shared_ptr<Texture> MakeRimGlow(int size);
// A cookie's pixels (RGBA, rows from the top) with the soft disc's edge as their alpha.
std::vector<std::uint8_t> CookieInDisc(const std::vector<std::uint8_t>& cookie, int width, int height);

}  // namespace engine
