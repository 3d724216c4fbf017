#pragma once
// SdlBackend: the desktop. Implements Backend with an SDL2 window (portrait 9:16, resizable,
// sized to fit the monitor, sharp on HiDPI because every size comes from the renderer's output
// pixels, pillar-boxed when wider than 9:16, F11 or --fullscreen for full screen; its place, size
// and full screen remembered between starts; its icon), OpenGL where a GPU draws and SDL's software
// renderer elsewhere (RendererChoice; vsync by preference), mouse, touch and a gamepad as one finger,
// the keys' commands (Escape, Space, Return, P), focus reported to the game, OpenAL sound (muted in
// the background by preference), SDL2_ttf text, the platform services and a frame-time overlay on
// F3. Offscreen (no display, pixel tests, screenshots) it uses a hidden window on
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

#include "engine/backend/sdl/GamepadFinger.h"
#include "engine/backend/sdl/NoticeOverlay.h"
#include "engine/backend/sdl/Pillarbox.h"
#include "engine/backend/sdl/PointerTracker.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/SdlBackendOptions.h"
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
    // Resizes the window so its game area gets these output pixels (as far as the screen allows).
    void RequestScreenSize(glm::ivec2 pixels) override;
    // F12 calls the handler and shows the line it returns over the game for a few seconds.
    void SetSaveRecordingKey(std::function<std::string()> handler) override { m_saveRecording = std::move(handler); }

    // The game's area of the output, in output pixels.
    PixelRect gameArea() const;
    glm::ivec2 outputSize() const;
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const;
    // The current frame drawn offscreen at the game area's size: RGBA, rows from the top.
    std::vector<std::uint8_t> CaptureFrame();
    std::vector<std::uint8_t> CapturePng();
    ScreenPicture CaptureScreen();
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
    // The first frame, with the Runtime's settings at hand: the remembered place, vsync, the icon; then shows the window.
    void ShowWithPreferences();
    void HandleWindowEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void RememberPlaceWhenSettled(bool now);
    void ReadWindowedPlace();
    // Full screen where no window manager does it: borderless, covering the display.
    void CoverDisplay();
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
    GamepadFinger m_gamepad;
    std::function<PointerSample()> m_pointerScript;  // the bot's finger, instead of the mouse
    std::function<std::string()> m_saveRecording;    // F12
    NoticeOverlay m_notice;
    std::uint64_t m_lastCounter = 0;
    bool m_textInput = false;
    bool m_isScreenshotSaved = false;
    bool m_shown = false;
    glm::ivec2 m_windowedPosition{0, 0};  // the last place and size out of full screen
    glm::ivec2 m_windowedSize{0, 0};
    std::uint64_t m_placeChangedAt = 0;   // performance counter of an unsaved move or resize; 0: saved
    bool m_coveringDisplay = false;       // full screen done by the window itself
};

}  // namespace engine
