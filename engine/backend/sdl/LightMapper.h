#pragma once
// LightMapper: draws a camera's light map: the ambient colour, plus each spot light's footprint
// (a soft disc, or the light's cookie) added at colour × intensity, all in the camera's pixels.
// The picture of the camera's lit layers is then multiplied by it.
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/RenderTargets.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"

namespace engine {

class LightMapper {
public:
    LightMapper(SDL_Renderer* renderer, TextureCache& textures, RenderTargets& targets);

    // The light map (the LightMap target, width × height pixels of the camera's viewport);
    // leaves the renderer drawing into it.
    SDL_Texture* Build(const Camera& camera, const std::vector<const SpotLight*>& spots, Color ambient, int width, int height);
    // The soft round picture used for footprints and sparks.
    const std::shared_ptr<Texture>& softDisc() const { return m_softDisc; }

private:
    SDL_Renderer* m_renderer;
    TextureCache& m_textures;
    RenderTargets& m_targets;
    std::shared_ptr<Texture> m_softDisc;
};

// A white disc of the given size, opaque to 70 % of its radius and fading smoothly to its edge.
std::shared_ptr<Texture> MakeSoftDisc(int size);

}  // namespace engine
