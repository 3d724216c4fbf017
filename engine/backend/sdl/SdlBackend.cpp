/*
 * Runs the frame loop's platform side in three steps: PollInput drains SDL's events and reports
 * one pointer sample, Render draws and presents the game, FinishFrame paces the loop and returns
 * the time step. The constructor builds a hidden window and its renderer, and the first PollInput
 * shows it. Pointer input, drawing and captures all work in gameArea(), computed anew from the
 * renderer's output, so a resize needs no bookkeeping. Window events and SetFullscreen only stamp
 * m_placeChangedAt; FinishFrame later saves the place. Objects that hold renderer resources must
 * go before the renderer does.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/FrameStatsOverlay.h"
#include "engine/backend/sdl/KeyCommands.h"
#include "engine/backend/sdl/OpenAlDevice.h"
#include "engine/backend/sdl/PngEncoder.h"
#include "engine/backend/sdl/PointerEvents.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/TtfTextRasterizer.h"
#include "engine/backend/sdl/WindowManager.h"
#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Preference.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// The time step FinishFrame returns offscreen, however long the frame really took, so such runs
// advance the same way on slow and fast machines.
constexpr double OFFSCREEN_FRAME_SECONDS = 1.0 / 60.0;
constexpr double LONGEST_FRAME_SECONDS = 0.25;  // a stall (a dialog, a drag of the window) is not a jump in game time
constexpr glm::ivec2 MIN_WINDOW_SIZE{180, 320};
constexpr double PLACE_SETTLE_SECONDS = 1.0;    // a drag of the window is stored once it rests

const Preference<bool> VSYNC{"Window.VSync", true, "wait for the display's refresh before showing a frame"};
const Preference<bool> MUTE_IN_BACKGROUND{"Window.MuteInBackground", false, "silence the game while another window has the focus"};

// A portrait window of 9:16 that fits the usable part of the first display.
glm::ivec2 FittingWindowSize() {
    // The height leads: with 1920x1040 usable it is 936 and the width 526. On a display too narrow
    // for that the width leads instead: 600x1400 gives 708 wide at first, then 540x960.
    SDL_Rect usable{0, 0, 720, 1280};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {450, 800};
    int height = static_cast<int>(usable.h * 0.9);
    int width = height * 9 / 16;
    if (width > usable.w) {
        width = static_cast<int>(usable.w * 0.9);
        height = width * 16 / 9;
    }
    return glm::max(glm::ivec2(width, height), MIN_WINDOW_SIZE);
}

// A remembered size that still fits the display the window opens on.
glm::ivec2 FittingSize(glm::ivec2 size, glm::ivec2 position) {
    // One pixel inside the corner, so a window placed exactly on a display's edge is looked up on
    // that display. A failed lookup is negative and becomes display 0.
    SDL_Point point{position.x + 1, position.y + 1};
    int display = std::max(SDL_GetPointDisplayIndex(&point), 0);
    // Starts as the size itself: if the bounds cannot be read, the clamp below changes nothing
    // except to enforce the minimum. The upper limit is raised to the minimum too, because a clamp
    // needs its limits in order. For example, 900x1600 on a usable 1920x1040 becomes 900x1040.
    SDL_Rect usable{0, 0, size.x, size.y};
    SDL_GetDisplayUsableBounds(display, &usable);
    return glm::clamp(size, MIN_WINDOW_SIZE, glm::max(glm::ivec2(usable.w, usable.h), MIN_WINDOW_SIZE));
}

// Only the keys that edit or move within text. Characters arrive separately as SDL_TEXTINPUT, so
// HandleKey can drop a key that gives nullopt here.
std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        case SDLK_ESCAPE: return EditKey::Escape;
        default: return std::nullopt;
    }
}

}  // namespace

// The order matters: the video hints must be set before SDL_Init picks a driver, and the window
// and renderer must exist before the frame renderer that draws with them. A missing display
// throws; a missing gamepad is only logged.
SdlBackend::SdlBackend(SdlBackendOptions options) : m_options(std::move(options)) {
    if (m_options.offscreen) {
        // A driver named in the environment wins over the offscreen one.
        if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Each pointer is reported once: no mouse copies of touches, no touch copies of the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this hint as each texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Decided before SDL starts: finding out what GL is must not load it into this process.
    if (!m_options.offscreen && m_options.renderDriver.empty() && m_options.renderer == RendererChoice::Auto)
        m_options.renderer = ResolveAutoRenderer();
    SDL_SetHint(SDL_HINT_APP_NAME, "Vellomir");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot open a window (") + SDL_GetError() + "); run with --headless");
    if (!m_options.offscreen && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Debug(std::string("Gamepad: none can be used (") + SDL_GetError() + ")");
    IMG_Init(IMG_INIT_PNG);
    CreateWindowAndRenderer();

    m_frame = std::make_unique<FrameRenderer>(m_renderer);
    m_statsOverlay = std::make_unique<FrameStatsOverlay>();
    // The font: the option, else the VELLOMIR_FONT setting of the environment, else the one that covers every language.
    std::string font = m_options.fontFamily;
    // A variable that is set but empty counts as unset, and the default family is used.
    if (const char* setting = std::getenv("VELLOMIR_FONT"); font.empty() && setting && *setting) font = setting;
    m_text = std::make_unique<TtfTextRasterizer>(font.empty() ? "WenQuanYi Micro Hei" : font);
    TextRasterizer::Install(m_text.get());
    // The lambda runs only when a capture is asked for and reads m_frame then, so it still finds
    // the right one after a device reset has replaced it. Keeping this is possible because the
    // backend cannot be copied.
    m_platform = std::make_unique<SdlPlatform>([this] { return CaptureScreen(); });
    m_platform->dialogAnswer = m_options.dialogAnswer;
    // The first FinishFrame measures from here, so the time spent on setup does not count as game
    // time.
    m_lastCounter = SDL_GetPerformanceCounter();
    Log::Info("Window: " + rendererName() + " renderer, output " + std::to_string(outputSize().x) + "x" + std::to_string(outputSize().y));
}

// Takes things down from the users to what they use: the global audio and text pointers are
// cleared before their objects are freed, textures go before the renderer, the renderer before the
// window, and SDL itself last.
SdlBackend::~SdlBackend() {
    if (m_textInput) SDL_StopTextInput();
    Audio::SetDevice(nullptr);
    m_audio.reset();
    TextRasterizer::Install(nullptr);
    m_statsOverlay.reset();
    m_text.reset();
    m_frame.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    IMG_Quit();
    SDL_Quit();
}

void SdlBackend::CreateWindowAndRenderer() {
    glm::ivec2 size = m_options.windowSize;
    // One side of zero or less is enough to discard the whole requested size.
    if (size.x <= 0 || size.y <= 0) size = m_options.offscreen ? glm::ivec2(720, 1280) : FittingWindowSize();
    // Hidden until the first frame puts it where the player left it (ShowWithPreferences).
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    m_window = SDL_CreateWindow("Vellomir", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!m_window) throw std::runtime_error(std::string("cannot create the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m_window, MIN_WINDOW_SIZE.x, MIN_WINDOW_SIZE.y);

    // A driver given by name overrides both the offscreen flag and the software choice.
    bool software = m_options.renderDriver.empty() && (m_options.offscreen || m_options.renderer == RendererChoice::Software);
    if (software) {
        // Nothing may reach for GL: not the renderer list, not the window's framebuffer.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, m_options.renderDriver.empty() ? "opengl" : m_options.renderDriver.c_str());
    }
    // Offscreen there is no display to wait for.
    Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (m_options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!software) m_renderer = SDL_CreateRenderer(m_window, -1, accelerated);
    // Reached with no renderer in two cases: software was chosen, or the accelerated one failed, a
    // named driver included. The fallback keeps render target support but does not ask for vsync.
    if (!m_renderer) {
        if (!software) Log::Info(std::string("Window: no OpenGL renderer (") + SDL_GetError() + "), drawing in software");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!m_renderer) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
}

PlatformBackend& SdlBackend::Platform() { return *m_platform; }

// Runs once, from the first PollInput, since preferences are not yet at hand in the constructor.
// Offscreen it only sets the flag, and the window stays hidden.
void SdlBackend::ShowWithPreferences() {
    m_shown = true;
    if (m_options.offscreen) return;
    if (auto icon = Resources::Locate<Texture>("Icons/Vellomir_64")) {
        if (SDL_Surface* picture = IMG_Load(icon->c_str())) {
            SDL_SetWindowIcon(m_window, picture);
            SDL_FreeSurface(picture);
        }
    }
    if (SDL_RenderSetVSync(m_renderer, VSYNC.Get() ? 1 : 0) != 0)
        Log::Debug(std::string("Window: vsync cannot be changed here (") + SDL_GetError() + ")");
    // A window width given in the options beats the remembered place, its full screen state
    // included.
    std::optional<WindowPlace> place = m_options.windowSize.x > 0 ? std::nullopt : WindowPlacement::Remembered();
    if (place) {
        SDL_SetWindowSize(m_window, FittingSize(place->size, place->position).x, FittingSize(place->size, place->position).y);
        SDL_SetWindowPosition(m_window, place->position.x, place->position.y);
    }
    // Gives RememberPlaceWhenSettled a windowed place to save even if the window is maximized
    // before it is ever moved.
    ReadWindowedPlace();
    SDL_ShowWindow(m_window);
    // Showing and placing rewrite the window manager's size hints: the minimum goes in last.
    SDL_SetWindowMinimumSize(m_window, MIN_WINDOW_SIZE.x, MIN_WINDOW_SIZE.y);
    // Comes last, so that the windowed place is already applied and can be returned to.
    if (m_options.fullscreen || (place && place->fullscreen)) SetFullscreen(true);
}

// Each move or resize restarts the wait: with changes at 0, 0.4 and 0.8 s the place is saved in
// the first frame from 1.8 s on. Passing now skips the wait, but does nothing when no change is
// pending.
void SdlBackend::RememberPlaceWhenSettled(bool now) {
    if (m_options.offscreen || !m_placeChangedAt) return;
    double rested = static_cast<double>(SDL_GetPerformanceCounter() - m_placeChangedAt) / static_cast<double>(SDL_GetPerformanceFrequency());
    if (!now && rested < PLACE_SETTLE_SECONDS) return;
    // Events may tell of places the window has left already: the window itself says where it rests.
    if (!fullscreen() && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MAXIMIZED) == 0) ReadWindowedPlace();
    WindowPlacement::Remember(m_windowedPosition, m_windowedSize, fullscreen());
    m_placeChangedAt = 0;
}

glm::ivec2 SdlBackend::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return {width, height};
}

PixelRect SdlBackend::gameArea() const { return GameArea(outputSize()); }

bool SdlBackend::fullscreen() const {
    // Covering the display by hand sets no SDL flag, hence the separate field.
    return m_coveringDisplay || (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::ReadWindowedPlace() {
    SDL_GetWindowPosition(m_window, &m_windowedPosition.x, &m_windowedPosition.y);
    SDL_GetWindowSize(m_window, &m_windowedSize.x, &m_windowedSize.y);
    // The position is the inside's; a window manager places the frame there, so the frame's is kept.
    int top = 0, left = 0;
    // With the inside at (100, 130), a left border of 4 and a top border of 30, the stored
    // position is (96, 100). Where borders cannot be read, the inside's position is kept.
    if (SDL_GetWindowBordersSize(m_window, &top, &left, nullptr, nullptr) == 0) m_windowedPosition -= glm::ivec2(left, top);
}

void SdlBackend::SetFullscreen(bool fullscreen) {
    if (fullscreen == this->fullscreen()) return;
    // Must be read before the switch; afterwards the window would report the display's size as its
    // own.
    if (fullscreen && m_shown) ReadWindowedPlace();
    m_placeChangedAt = SDL_GetPerformanceCounter();
    // The request differs from the current state, so a window that covers the display can only be
    // asked to leave. SDL never knew of this full screen, so the border, size and position are put
    // back by hand.
    if (m_coveringDisplay) {
        m_coveringDisplay = false;
        SDL_SetWindowBordered(m_window, SDL_TRUE);
        SDL_SetWindowSize(m_window, m_windowedSize.x, m_windowedSize.y);
        SDL_SetWindowPosition(m_window, m_windowedPosition.x, m_windowedPosition.y);
        return;
    }
    if (fullscreen && !m_options.offscreen && !WindowManagerDoesFullscreen(m_window)) return CoverDisplay();
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Window: cannot change full screen: ") + SDL_GetError());
}

void SdlBackend::CoverDisplay() {
    SDL_Rect display;
    // Without bounds the window stays as it is and fullscreen() stays false.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(m_window), 0), &display) != 0) return;
    Log::Debug("Window: no window manager takes full screen here; the window covers the display itself");
    SDL_SetWindowBordered(m_window, SDL_FALSE);
    SDL_SetWindowPosition(m_window, display.x, display.y);
    SDL_SetWindowSize(m_window, display.w, display.h);
    SDL_RaiseWindow(m_window);
    // The events caused by the changes above wait in the queue until the next PollInput. By then
    // this flag is set, so HandleWindowEvent does not take them for windowed moves.
    m_coveringDisplay = true;
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(m_renderer, &info) == 0 ? info.name : "unknown";
}

// Scales by output pixels per window unit: with a 450x800 window and a 900x1600 output, (10, 20)
// becomes (20, 40). HandleEvent passes (1, 1) to get the factor itself. A window of zero size
// leaves the point unchanged.
glm::vec2 SdlBackend::WindowToOutput(glm::vec2 windowPoint) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    glm::vec2 output(outputSize());
    return width > 0 && height > 0 ? windowPoint * output / glm::vec2(width, height) : windowPoint;
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
    PixelRect area = gameArea();
    glm::vec2 output(outputSize());
    switch (event.type) {
        // Before :: the name Platform means the engine's class, not this class's method.
        case SDL_QUIT: Platform::Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
        case SDL_KEYDOWN: HandleKey(event); break;
        case SDL_TEXTINPUT: EventSystem::SubmitText(event.text.text); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        // The gamepad works on the same m_pointer as mouse and touch, so the game sees one finger
        // whichever device moves it.
        case SDL_CONTROLLERBUTTONUP: m_gamepad.HandleEvent(event, m_pointer, area); break;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture went with the device; they are made again as they are drawn.
            m_frame = std::make_unique<FrameRenderer>(m_renderer);
    m_statsOverlay = std::make_unique<FrameStatsOverlay>();
            break;
        default: FeedPointerEvent(m_pointer, event, area, output, WindowToOutput({1.0f, 1.0f})); break;
    }
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event) {
    // Places taken in full screen or maximized must not replace the windowed one, so moves and
    // resizes count only outside both.
    bool windowed = !m_coveringDisplay && (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) == 0;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a press under way may never reach this window once the focus is gone.
            m_pointer.Cancel();
            // The bot's finger never leaves: only a person turns to another window.
            if (!m_pointerScript) Platform::SetFocused(false);
            if (m_audio && MUTE_IN_BACKGROUND.Get()) m_audio->SetMuted(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Platform::SetFocused(true);
            // Unmutes whatever the preference says now; otherwise, switching it off while muted
            // would leave the game silent.
            if (m_audio) m_audio->SetMuted(false);
            break;
        case SDL_WINDOWEVENT_MOVED:
            if (windowed) m_placeChangedAt = SDL_GetPerformanceCounter();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            if (!windowed) break;
            // Without a window manager nothing enforces the minimum size hint: the window does.
            glm::ivec2 size{event.window.data1, event.window.data2};
            // Only the side that is too small grows: 150x400 becomes 180x400.
            if (glm::any(glm::lessThan(size, MIN_WINDOW_SIZE))) SDL_SetWindowSize(m_window, std::max(size.x, MIN_WINDOW_SIZE.x), std::max(size.y, MIN_WINDOW_SIZE.y));
            m_placeChangedAt = SDL_GetPerformanceCounter();
            break;
        }
        default: break;
    }
}

// The function keys come first, so they work even while a text field has the keyboard. They ignore
// key repeat, since holding one down would toggle over and over.
void SdlBackend::HandleKey(const SDL_Event& event) {
    SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_F11) {
        if (!event.key.repeat) SetFullscreen(!fullscreen());
        return;
    }
    if (key == SDLK_F3) {
        if (!event.key.repeat) m_statsOverlay->Toggle();
        return;
    }
    if (key == SDLK_F12) {
        if (!event.key.repeat && m_saveRecording) m_notice.Show(m_saveRecording());
        return;
    }
    // While a text field has the keyboard, keys edit the text and press nothing.
    if (m_textInput) {
        // Repeats pass here on purpose: holding Backspace goes on deleting. Game commands below
        // fire once per press.
        if (auto edit = EditKeyOf(key)) EventSystem::SubmitKey(*edit);
        return;
    }
    if (auto command = KeyCommand(key); command && !event.key.repeat) Input::ReportCommand(*command);
}

void SdlBackend::PollInput() {
    if (!m_shown) ShowWithPreferences();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    // Asked once the queue is empty, so m_textInput stays the same for all the keys of one drain.
    // SDL's text input is switched only on a change.
    bool wantsText = EventSystem::WantsTextInput();
    if (wantsText != m_textInput) {
        wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
        m_textInput = wantsText;
    }
    PixelRect area = gameArea();
    // The game's screen is the game area without the black bars at the sides.
    Input::SetScreenSize({area.width, area.height});
    // Stays zero while the window reports no size, which avoids a division by zero.
    glm::vec2 outputPerWindow{0.0f};
    {
        int width = 0, height = 0;
        SDL_GetWindowSize(m_window, &width, &height);
        if (width > 0 && height > 0) outputPerWindow = glm::vec2(outputSize()) / glm::vec2(width, height);
    }
    m_gamepad.Move(Time::deltaTime(), m_pointer, area, m_window, outputPerWindow);
    // A script replaces the tracker's sample entirely, though events still feed the tracker.
    Input::ReportPointer(m_pointerScript ? m_pointerScript() : m_pointer.Sample(area));
}

void SdlBackend::SetPointerScript(std::function<PointerSample()> script) { m_pointerScript = std::move(script); }

void SdlBackend::SetDialogScript(std::function<bool()> script) { m_platform->dialogScript = std::move(script); }

void SdlBackend::RequestScreenSize(glm::ivec2 pixels) {
    if (gameArea().width == pixels.x && gameArea().height == pixels.y) return;
    // The size set below is that of the windowed window, so full screen has to end first.
    if (fullscreen()) SetFullscreen(false);
    // Window units differ from output pixels on HiDPI screens.
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    // With an output of 900x1600 in a 450x800 window this is 0.5 each way, so a request for
    // 720x1280 sets 360x640. The lower limit of 1 keeps an empty output from dividing by zero; the
    // added 0.5 rounds to the nearest unit.
    glm::vec2 unitsPerPixel = glm::vec2(windowWidth, windowHeight) / glm::max(glm::vec2(outputSize()), glm::vec2(1.0f));
    SDL_SetWindowSize(m_window, static_cast<int>(pixels.x * unitsPerPixel.x + 0.5f), static_cast<int>(pixels.y * unitsPerPixel.y + 0.5f));
}

void SdlBackend::Render() {
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); };
    const Clock::time_point start = Clock::now();
    PixelRect area = gameArea();
    // Drawing may have left another target or viewport set, by a capture for instance; the clear
    // must reach the whole output so that the bars turn black.
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetViewport(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    m_frame->Draw({area.x, area.y, area.width, area.height});
    m_notice.Draw(m_renderer, m_frame->textures(), *m_text, {area.x, area.y, area.width, area.height});
    m_statsOverlay->Draw(m_renderer, m_frame->textures(), {area.x, area.y, area.width, area.height});
    // SDL batches draw calls. Flushing here counts their submission as drawing time; the second
    // time then holds the present, with any wait for vsync.
    SDL_RenderFlush(m_renderer);
    const Clock::time_point drawn = Clock::now();
    SDL_RenderPresent(m_renderer);
    m_renderTimes = {seconds(start, drawn), seconds(drawn, Clock::now())};
    // Compares for equality, so only the frame with exactly that number is saved.
    if (!m_options.screenshotFile.empty() && Time::frameCount() == m_options.screenshotFrame) SaveScreenshot();
}

std::vector<std::uint8_t> SdlBackend::CaptureFrame() {
    PixelRect area = gameArea();
    return m_frame->Capture(area.width, area.height);
}

ScreenPicture SdlBackend::CaptureScreen() {
    PixelRect area = gameArea();
    ScreenPicture picture{{area.width, area.height}, m_frame->Capture(area.width, area.height)};
    // An empty capture gets size zero, so size and pixels agree.
    if (picture.rgba.empty()) picture.size = {0, 0};
    return picture;
}

std::vector<std::uint8_t> SdlBackend::CapturePng() {
    PixelRect area = gameArea();
    return EncodePng(CaptureFrame(), area.width, area.height);
}

void SdlBackend::SaveScreenshot() {
    std::vector<std::uint8_t> png = CapturePng();
    std::ofstream out(m_options.screenshotFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Checked after the write, so a file that could not be opened and a write that failed end up
    // here alike, as does a picture that could not be encoded.
    if (png.empty() || !out) {
        Log::Error("Screenshot: could not write " + m_options.screenshotFile.string());
        return;
    }
    m_isScreenshotSaved = true;
    Log::Info("Screenshot: frame " + std::to_string(Time::frameCount()) + " saved to " + m_options.screenshotFile.string());
}

double SdlBackend::FinishFrame() {
    // The sound device opens once the first frame is on screen: opening it can take a while, and the
    // window should not stay blank for it (nothing plays before the title; until then sounds are silent).
    if (!m_audio) {
        m_audio = std::make_unique<OpenAlDevice>(m_options.offscreen ? OpenAlDevice::Output::Silent : OpenAlDevice::Output::Default);
        Audio::SetDevice(m_audio.get());
    }
    m_audio->Pump();
    // On quitting, a move made within the last second is saved at once rather than lost.
    RememberPlaceWhenSettled(Platform::QuitRequested());
    if (m_options.offscreen) return OFFSCREEN_FRAME_SECONDS;
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - m_lastCounter) / frequency; };
    // A target of zero or less means no limit. At 60 frames per second with 10 ms used, 6.67 ms
    // remain and the delay is 6 ms: fractions are cut, so the request never exceeds the remaining
    // time, and under 1 ms there is no delay.
    if (int target = Time::targetFrameRate(); target > 0) {
        double wait = 1.0 / target - elapsed();
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    // Measured again after the delay, so the step includes the wait. A stall of 3 s is returned as
    // 0.25 s.
    double seconds = elapsed();
    m_lastCounter = SDL_GetPerformanceCounter();
    return std::clamp(seconds, 0.0, LONGEST_FRAME_SECONDS);
}

}  // namespace engine
