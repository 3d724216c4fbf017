/*
 * Runs the game loop inside a browser page. The constructor starts SDL and installs the text,
 * sound and platform services; RunMainLoop then stores the game's frame function and lets the
 * browser call Tick, which runs it. m_drawThisFrame carries Tick's choice of the drawn frame to
 * Render. m_lastFrameMs is shared by FinishFrame, which measures from it, and SetHidden, which
 * resets it when the page returns.
 */
#include "engine/backend/web/WebBackend.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/KeyCommands.h"
#include "engine/backend/sdl/OpenAlDevice.h"
#include "engine/backend/sdl/PngEncoder.h"
#include "engine/backend/sdl/PointerEvents.h"
#include "engine/backend/web/DataFolder.h"
#include "engine/backend/web/StbTextRasterizer.h"
#include "engine/backend/web/WebPlatform.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/TextRasterizer.h"

namespace engine {
namespace {

constexpr double FIXED_FRAME_SECONDS = 1.0 / 60.0;
constexpr double LONGEST_FRAME_SECONDS = 0.25;  // a stalled tab is not a jump in game time

// Browsers start Web Audio suspended until the page is touched: the first touch, click or key resumes it.
EM_JS(void, ResumeSoundOnFirstTouch, (), {
    const resume = function() {
        // AL is looked up when the event fires, so a context made after registration is still
        // found. Each of the three listeners goes after its own first event; resuming a context
        // that already runs changes nothing.
        if (typeof AL !== 'undefined' && AL.currentCtx) AL.currentCtx.audioCtx.resume();
    };
    ['touchend', 'mouseup', 'keydown'].forEach(function(name) { document.addEventListener(name, resume, {once: true}); });
});

EM_JS(void, SetSoundRunning, (int running), {
    if (typeof AL === 'undefined' || !AL.currentCtx) return;
    if (running) AL.currentCtx.audioCtx.resume(); else AL.currentCtx.audioCtx.suspend();
});

}  // namespace

WebBackend::WebBackend(WebBackendOptions options) : m_options(std::move(options)) {
    // With these two hints off, SDL would also report a touch as a mouse event and a mouse press
    // as a touch, so one press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint when a texture is created, so it must be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("SDL did not start: ") + SDL_GetError());
    // Resizable: the page's stylesheet gives the canvas its size, and SDL follows every change.
    m_window = SDL_CreateWindow("Vellomir", 0, 0, 360, 640, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) throw std::runtime_error(std::string("cannot use the canvas: ") + SDL_GetError());
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!m_renderer) throw std::runtime_error(std::string("no WebGL renderer: ") + SDL_GetError());

    m_frame = std::make_unique<FrameRenderer>(m_renderer);
    m_text = std::make_unique<StbTextRasterizer>(m_options.fontFile);
    TextRasterizer::Install(m_text.get());
    m_audio = std::make_unique<OpenAlDevice>(OpenAlDevice::Output::Default);
    Audio::SetDevice(m_audio.get());
    ResumeSoundOnFirstTouch();
    m_platform = std::make_unique<WebPlatform>([this] { return CaptureScreen(); });
    m_platform->dialogAnswer = m_options.dialogAnswer;
    // The callback takes no captures, so the backend travels as user data; the destructor must
    // unregister it before the object goes.
    emscripten_set_visibilitychange_callback(this, true, [](int, const EmscriptenVisibilityChangeEvent* event, void* self) -> EM_BOOL {
        static_cast<WebBackend*>(self)->SetHidden(event->hidden != 0);
        return EM_FALSE;
    });
    m_lastFrameMs = emscripten_get_now();
    SDL_RendererInfo info;
    SDL_GetRendererInfo(m_renderer, &info);
    Log::Info(std::string("Web: ") + info.name + " renderer, output " + std::to_string(outputSize().x) + "x" +
              std::to_string(outputSize().y));
}

// Takes things down in dependency order: the page callback that points here goes first, the global
// audio and text pointers are cleared before their objects are deleted, and m_frame goes before
// the renderer it draws with.
WebBackend::~WebBackend() {
    emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
    Audio::SetDevice(nullptr);
    m_audio.reset();
    TextRasterizer::Install(nullptr);
    m_text.reset();
    m_frame.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
}

PlatformBackend& WebBackend::Platform() { return *m_platform; }

glm::ivec2 WebBackend::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return {width, height};
}

PixelRect WebBackend::gameArea() const { return GameArea(outputSize()); }

void WebBackend::PollInput() {
    PixelRect area = gameArea();
    glm::vec2 output(outputSize());
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    // Window units to output pixels: a 360x640 window with a 1080x1920 output gives a factor of 3
    // on both axes. An empty window gives 1 instead of a division by zero.
    glm::vec2 windowToOutput = windowWidth > 0 && windowHeight > 0 ? output / glm::vec2(windowWidth, windowHeight) : glm::vec2(1.0f);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_RENDER_DEVICE_RESET) m_frame = std::make_unique<FrameRenderer>(m_renderer);  // the WebGL context came back
        // The keys answer as in the desktop window (a phone's browser has none; a laptop's has).
        if (event.type == SDL_KEYDOWN && !event.key.repeat) {
            // Repeats are excluded above, so a held key reports its command once.
            if (auto command = KeyCommand(event.key.keysym.sym)) Input::ReportCommand(*command);
            continue;
        }
        FeedPointerEvent(m_pointer, event, area, output, windowToOutput);
    }
    // Reports the area measured before the events were read, the same one their positions were
    // mapped with; a resize during the loop counts from the next call.
    Input::SetScreenSize({area.width, area.height});
    Input::ReportPointer(m_pointerScript ? m_pointerScript() : m_pointer.Sample(area));
}

// An empty function gives control back to the real pointer.
void WebBackend::SetPointerScript(std::function<PointerSample()> script) { m_pointerScript = std::move(script); }

void WebBackend::SetDialogScript(std::function<bool()> script) { m_platform->dialogScript = std::move(script); }

void WebBackend::Render() {
    if (!m_drawThisFrame) return;
    PixelRect area = gameArea();
    // Drawing may have left a texture as the target or a smaller viewport; the black clear covers
    // the whole canvas, including the bars outside the game area.
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    m_frame->Draw({area.x, area.y, area.width, area.height});
    SDL_RenderPresent(m_renderer);
}

ScreenPicture WebBackend::CaptureScreen() {
    PixelRect area = gameArea();
    ScreenPicture picture{{area.width, area.height}, m_frame->Capture(area.width, area.height)};
    // Keeps size and pixels in agreement when the capture fails.
    if (picture.rgba.empty()) picture.size = {0, 0};
    return picture;
}

double WebBackend::FinishFrame() {
    m_audio->Pump();
    double now = emscripten_get_now();
    double seconds = (now - m_lastFrameMs) / 1000.0;
    m_lastFrameMs = now;
    // A 20 ms gap returns 0.02, a 3 s stall 0.25, and a clock that steps back 0.
    return m_options.fixedClock ? FIXED_FRAME_SECONDS : std::clamp(seconds, 0.0, LONGEST_FRAME_SECONDS);
}

// Since this returns at once, the backend must outlive the call and stay alive until ended runs.
void WebBackend::RunMainLoop(std::function<bool()> frame, std::function<void()> ended) {
    m_runFrame = std::move(frame);
    m_ended = std::move(ended);
    // 0 frames per second: the browser's animation frames pace the loop; 0: return from here at once.
    emscripten_set_main_loop_arg([](void* self) { static_cast<WebBackend*>(self)->Tick(); }, this, 0, 0);
}

// With framesPerTick 4, frames 1 to 3 run undrawn and the fourth is drawn; zero or less counts as
// 1. A frame that returns false skips the rest of the batch.
void WebBackend::Tick() {
    const int frames = std::max(1, m_options.framesPerTick);
    bool running = true;
    for (int frame = 1; frame <= frames && running; ++frame) {
        m_drawThisFrame = frame == frames;
        running = m_runFrame();
    }
    // Render called outside a tick draws again.
    m_drawThisFrame = true;
    if (running) return;
    emscripten_cancel_main_loop();
    DataFolder::Sync();
    // Moved to a local first: ended may destroy this backend, and a function must not be deleted
    // while it runs. No member may be touched after this call.
    if (auto ended = std::move(m_ended)) ended();
}

// Before RunMainLoop has stored a frame function there is no loop to pause, so just the flag is
// kept. Repeated reports of the same state do nothing.
void WebBackend::SetHidden(bool hidden) {
    if (hidden == m_hidden || !m_runFrame) {
        m_hidden = hidden;
        return;
    }
    m_hidden = hidden;
    if (hidden) {
        // The finger cannot stay down while the page is away, and the player may never come back.
        emscripten_pause_main_loop();
        m_pointer.Cancel();
        SetSoundRunning(0);
        DataFolder::Sync();
        Log::Info("Web: page hidden, game paused");
    } else {
        m_lastFrameMs = emscripten_get_now();  // the time away is not game time
        SetSoundRunning(1);
        emscripten_resume_main_loop();
        Log::Info("Web: page shown, game resumed");
    }
}

}  // namespace engine
