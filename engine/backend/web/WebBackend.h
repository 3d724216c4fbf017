#pragma once
// WebBackend: the game in a browser page (Emscripten). Implements Backend with SDL2 on a WebGL
// canvas and the desktop's drawing path (FrameRenderer) as it is; the page's stylesheet sizes the
// canvas to the screen inside its safe areas and SDL follows it at the device's pixel ratio, so a
// portrait phone gets the whole game area and a wider screen a 9:16 one between bars. Touch and
// mouse are the one finger, keys ask for the desktop's commands (KeyCommands); text through
// stb_truetype, pictures and Ogg through stb, sound through OpenAL over Web Audio (started by the
// first touch, as browsers require). The browser paces frames (RunMainLoop); a hidden tab pauses
// the game and its sound and stores the data folder.
// Lacks: the device camera, the system's share sheet, a loopback sound device.
//
//   engine::WebBackend backend({});
//   engine::Runtime runtime(backend, {"/data", seed});
//   backend.RunMainLoop([&] { return runtime.Frame(); }, [] { /* quit */ });
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/sdl/Pillarbox.h"
#include "engine/backend/sdl/PointerTracker.h"
#include "engine/runtime/Backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class FrameRenderer;
class OpenAlDevice;
class StbTextRasterizer;
class WebPlatform;

struct WebBackendOptions {
    bool fixedClock = false;  // exactly 1/60 s a frame (seeded bot sessions), not the browser's clock
    // Game frames run per browser frame, the last one drawn: a bot session on the fixed clock plays
    // faster than the browser can draw (what is drawn never changes the game).
    int framesPerTick = 1;
    std::optional<bool> dialogAnswer;  // answers questions without showing them
    std::filesystem::path fontFile = "/fonts/wqy-microhei.ttc";
};

class WebBackend final : public Backend {
public:
    explicit WebBackend(WebBackendOptions options = {});
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    void PollInput() override;
    void Render() override;
    double FinishFrame() override;
    PlatformBackend& Platform() override;
    void SetPointerScript(std::function<PointerSample()> script) override;
    void SetDialogScript(std::function<bool()> script) override;

    // Calls frame once per browser frame until it returns false, then ended (which may destroy the
    // backend). Returns at once: the browser owns the loop.
    void RunMainLoop(std::function<bool()> frame, std::function<void()> ended);

    PixelRect gameArea() const;
    glm::ivec2 outputSize() const;
    ScreenPicture CaptureScreen();

private:
    void SetHidden(bool hidden);
    void Tick();

    WebBackendOptions m_options;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<FrameRenderer> m_frame;
    std::unique_ptr<StbTextRasterizer> m_text;
    std::unique_ptr<OpenAlDevice> m_audio;
    std::unique_ptr<WebPlatform> m_platform;
    PointerTracker m_pointer;
    std::function<PointerSample()> m_pointerScript;
    std::function<bool()> m_runFrame;
    std::function<void()> m_ended;
    double m_lastFrameMs = 0.0;
    bool m_hidden = false;
    bool m_drawThisFrame = true;
};

}  // namespace engine
