#pragma once
// SdlBackend: the desktop. Implements Backend with an SDL2 window (portrait 9:16, resizable,
// sized to fit the monitor, sharp on HiDPI because every size comes from the renderer's output
// pixels, pillar-boxed when wider than 9:16, F11 or --fullscreen for full screen), OpenGL where a
// GPU draws and SDL's software renderer elsewhere (RendererChoice), mouse and touch as one finger,
// OpenAL sound, SDL2_ttf text, the platform services and a frame-time overlay on F3. Offscreen (no display, pixel tests, screenshots) it uses a hidden window on
// SDL's offscreen driver with the software renderer, a silent sound device and the 1/60 s clock.
// Lacks: the device camera, the system's share sheet.
//
//   engine::SdlBackend backend({.fullscreen = true});
//   engine::Runtime runtime(backend, {dataDir, seed});
//   runtime.Run();
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/Pillarbox.h"
#include "engine/backend/sdl/PointerTracker.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "engine/runtime/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class FrameRenderer;
class FrameStatsOverlay;
class OpenAlDevice;
class SdlPlatform;
class TtfTextRasterizer;

struct SdlBackendOptions {
    bool offscreen = false;             // hidden window, software renderer, silent sound, fixed clock
    bool fullscreen = false;
    RendererChoice renderer = RendererChoice::Auto;  // with a display (offscreen is always software)
    std::string renderDriver;           // an SDL render driver by name ("opengl"), tried first, even offscreen
    glm::ivec2 windowSize{0, 0};        // 0: fit the monitor (offscreen: 720 × 1280)
    std::string fontFamily;             // empty: $VELLOMIR_FONT, else WenQuanYi Micro Hei
    std::optional<bool> dialogAnswer;   // answers dialogs without showing them
    std::filesystem::path screenshotFile;  // with screenshotFrame: that frame is saved as PNG
    std::uint64_t screenshotFrame = 0;
};

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PollInput() override;
    void Render() override;
    RenderTimes LastRenderTimes() const override { return m_renderTimes; }
    double FinishFrame() override;
    PlatformBackend& Platform() override;
    void SetPointerScript(std::function<PointerSample()> script) override;
    void SetDialogScript(std::function<bool()> script) override;

    // The game's area of the output, in output pixels.
    PixelRect gameArea() const;
    glm::ivec2 outputSize() const;
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const;
    // The current frame drawn offscreen at the game area's size: RGBA, rows from the top.
    std::vector<std::uint8_t> CaptureFrame();
    std::vector<std::uint8_t> CapturePng();
    // True once the screenshot the options ask for is written (false: not yet drawn, or unwritable).
    bool IsScreenshotSaved() const { return m_isScreenshotSaved; }
    // The SDL renderer's name ("software", "opengl", ...).
    std::string rendererName() const;

    // Feeds one SDL event as PollInput does (tests inject mouse and finger events with it).
    void HandleEvent(const SDL_Event& event);

    SDL_Window* window() const { return m_window; }
    SDL_Renderer* sdlRenderer() const { return m_renderer; }
    FrameRenderer& frameRenderer() { return *m_frame; }

private:
    void CreateWindowAndRenderer();
    glm::vec2 WindowToOutput(glm::vec2 windowPoint) const;
    void SaveScreenshot();

    SdlBackendOptions m_options;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<FrameRenderer> m_frame;
    std::unique_ptr<FrameStatsOverlay> m_statsOverlay;  // F3
    RenderTimes m_renderTimes;
    std::unique_ptr<TtfTextRasterizer> m_text;
    std::unique_ptr<OpenAlDevice> m_audio;
    std::unique_ptr<SdlPlatform> m_platform;
    PointerTracker m_pointer;
    std::function<PointerSample()> m_pointerScript;  // the bot's finger, instead of the mouse
    std::uint64_t m_lastCounter = 0;
    bool m_textInput = false;
    bool m_isScreenshotSaved = false;
};

}  // namespace engine
