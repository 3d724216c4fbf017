/*
 * Runs the passes of one frame in order: drawables and lights are collected once, every enabled
 * camera draws them, then the canvases go on top. The texture caches are told when the frame ends.
 * Capture sends the same Draw into an offscreen target and reads the pixels back.
 */
#include "engine/backend/sdl/FrameRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

bool IsSoftware(SDL_Renderer* renderer) {
    // A failed query counts as not software, so no prepared copies are made.
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::unique_ptr<PreparedTextures> PreparedFor(SDL_Renderer* renderer) {
    return IsSoftware(renderer) ? std::make_unique<PreparedTextures>(renderer) : nullptr;
}

CameraPassSettings SettingsFor(SDL_Renderer* renderer, PreparedTextures* prepared) {
    // Light maps are soft: drawn at half or a quarter of the resolution and stretched with filtering.
    // In software that costs a stretch of the region but saves three quarters of the footprint's passes.
    if (IsSoftware(renderer)) return {prepared, 2, 4};
    // Both kinds of renderer get the same divisors and differ only in the prepared copies. At 2, a
    // region of 800 × 600 has a light map of 400 × 300.
    return {nullptr, 2, 4};
}

}  // namespace

// Members are built in the order the class declares them, which matters here: the passes keep
// references and pointers to the caches, and the canvas pass takes its default spark from the
// light mapper.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : m_renderer(renderer), m_textures(renderer), m_targets(renderer), m_prepared(PreparedFor(renderer)),
      m_lightMapper(renderer, m_textures, m_targets, m_prepared.get()),
      m_cameraPass(renderer, m_textures, m_targets, m_lightMapper, SettingsFor(renderer, m_prepared.get())),
      m_canvasPass(renderer, m_textures, m_lightMapper.softDisc(), m_prepared.get()) {}

void FrameRenderer::Draw(const SDL_Rect& area) {
    SDL_Texture* outer = SDL_GetRenderTarget(m_renderer);
    if (World::HasCurrent()) {
        const World& world = World::Current();
        SceneDrawables scene = SceneDrawables::Collect(world);
        SceneLights lights = SceneLights::Collect(world);
        std::vector<Camera*> cameras;
        for (Camera* camera : world.FindObjectsOfType<Camera>())
            if (camera->enabled()) cameras.push_back(camera);
        // Equal depths fall back to the serial, which keeps the order of such cameras the same
        // from frame to frame.
        std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
            return a->depth() != b->depth() ? a->depth() < b->depth() : a->Serial() < b->Serial();
        });
        for (const Camera* camera : cameras) m_cameraPass.Draw(*camera, area, scene, lights);
        // A camera may have left another target or viewport selected; the canvases need the
        // caller's target and its full extent.
        SDL_SetRenderTarget(m_renderer, outer);
        SDL_RenderSetViewport(m_renderer, nullptr);
        m_canvasPass.Draw(area);
    }
    m_textures.EndFrame();
    if (m_prepared) m_prepared->EndFrame();
}

std::vector<std::uint8_t> FrameRenderer::Capture(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    SDL_Texture* outer = SDL_GetRenderTarget(m_renderer);
    SDL_Texture* frame = m_targets.Get(RenderTargets::Purpose::Capture, width, height);
    if (!frame) return {};
    SDL_SetRenderTarget(m_renderer, frame);
    FillRect(m_renderer, nullptr, {0, 0, 0, 255});
    Draw({0, 0, width, height});
    // Reading takes whatever target is current, so the frame is selected again first. Rows are
    // packed at width * 4 bytes.
    SDL_SetRenderTarget(m_renderer, frame);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        Log::Error(std::string("Renderer: cannot read the frame back: ") + SDL_GetError());
        pixels.clear();
    }
    SDL_SetRenderTarget(m_renderer, outer);
    return pixels;
}

}  // namespace engine
