#pragma once
// FrameRenderer: one frame of the current world into a rectangle of the current render target:
// the cameras by depth (lowest first), each lit by its light maps, then the canvases by order.
// Capture draws the same frame offscreen and reads its pixels back.
//
// The software renderer gets prepared copies of pictures (scaled and tinted once) and light maps
// at full resolution, where stretching would cost more than it saves; a GPU stretches for free,
// so there light maps are drawn at a half (a spot's region) or a quarter (the whole view).
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/CameraPass.h"
#include "engine/backend/sdl/CanvasPass.h"
#include "engine/backend/sdl/LightMapper.h"
#include "engine/backend/sdl/PreparedTextures.h"
#include "engine/backend/sdl/RenderTargets.h"
#include "engine/backend/sdl/TextureCache.h"

namespace engine {

class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer);

    // Draws the frame into area, which the caller has cleared; the game area is area's size
    // (Input::screenSize should match it).
    void Draw(const SDL_Rect& area);
    // The frame drawn offscreen at width × height: RGBA bytes, rows from the top; empty on failure.
    std::vector<std::uint8_t> Capture(int width, int height);
    TextureCache& textures() { return m_textures; }

private:
    SDL_Renderer* m_renderer;
    TextureCache m_textures;
    RenderTargets m_targets;
    std::unique_ptr<PreparedTextures> m_prepared;  // the software renderer only
    LightMapper m_lightMapper;
    CameraPass m_cameraPass;
    CanvasPass m_canvasPass;
};

}  // namespace engine
