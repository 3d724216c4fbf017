// The real game frame against bare SDL: a bot plays in an offscreen 720 x 1280 window until the stage
// is crowded and the light is on a ghost; that frame's SDL draw calls are recorded (this file stands
// in for SDL's drawing functions and passes every call on), and then each iteration draws the live
// frame through the engine and replays the recorded calls as bare SDL, one after the other so a
// busy machine slows both alike. Counters: engine_ms, bare_ms, vs_bare, and the frame's calls.
//
//   build/release/bench/game_bench --benchmark_filter=GameFrame
#if VELLOMIR_HAS_WINDOW
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "game/app/App.h"
#include "game/bot/AutoplayBot.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/save/SaveDataManager.h"
#include "game/scenes/GameRegistration.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialId.h"

namespace {

// One recorded call, replayed through SDL's own function.
std::vector<std::function<void()>>* g_recording = nullptr;

// Finds the next definition of the name after this program's own. Calling the SDL function by name
// here would reach the replacement below and recurse without end.
template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Records a replay of the call when recording, and makes it.
template <class R, class... A>
R Pass(R (*real)(A...), A... args) {
    // The arguments are captured by value, but a pointer is copied only as a pointer. That suits
    // renderer and texture handles; calls that take rectangles or arrays copy the contents
    // themselves. The replay calls the real function directly, so it is never recorded again.
    if (g_recording) g_recording->push_back([=] { real(args...); });
    return real(args...);
}

// Owned copies of one geometry call's arrays, since the caller may reuse or free its buffers once
// the call returns. The texture is only a handle and must still exist at replay.
struct Geometry {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace

// SDL's drawing calls, as the renderer makes them.
extern "C" {
int SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
    // Looked up on the first call and kept, so later calls pay only for the recording test and the
    // jump.
    static auto real = Real<int (*)(SDL_Renderer*, SDL_Texture*)>("SDL_SetRenderTarget");
    return Pass(real, r, t);
}
int SDL_RenderSetViewport(SDL_Renderer* r, const SDL_Rect* rect) {
    static auto real = Real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderSetViewport");
    if (g_recording) {
        // The rectangle may be a local of the caller, so its value is kept. Null stays null,
        // because to SDL it means the whole target and not an empty rectangle.
        std::optional<SDL_Rect> copy = rect ? std::optional<SDL_Rect>(*rect) : std::nullopt;
        g_recording->push_back([=] { real(r, copy ? &*copy : nullptr); });
    }
    return real(r, rect);
}
int SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
    static auto real = Real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderSetClipRect");
    if (g_recording) {
        std::optional<SDL_Rect> copy = rect ? std::optional<SDL_Rect>(*rect) : std::nullopt;
        // The pointer is taken at replay from the closure's own copy, so it holds even after the
        // list has moved its elements. Null switches clipping off.
        g_recording->push_back([=] { real(r, copy ? &*copy : nullptr); });
    }
    return real(r, rect);
}
int SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha) {
    static auto real = Real<int (*)(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8)>("SDL_SetRenderDrawColor");
    return Pass(real, r, red, green, blue, alpha);
}
int SDL_SetRenderDrawBlendMode(SDL_Renderer* r, SDL_BlendMode mode) {
    static auto real = Real<int (*)(SDL_Renderer*, SDL_BlendMode)>("SDL_SetRenderDrawBlendMode");
    return Pass(real, r, mode);
}
int SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
    static auto real = Real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderFillRect");
    if (g_recording) {
        std::optional<SDL_Rect> copy = rect ? std::optional<SDL_Rect>(*rect) : std::nullopt;
        g_recording->push_back([=] { real(r, copy ? &*copy : nullptr); });
    }
    return real(r, rect);
}
int SDL_RenderClear(SDL_Renderer* r) {
    static auto real = Real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
    return Pass(real, r);
}
int SDL_SetTextureBlendMode(SDL_Texture* t, SDL_BlendMode mode) {
    // Blend mode, colour and scale mode stay with the texture between calls, so the replay has to
    // set them at the same points as the engine did.
    static auto real = Real<int (*)(SDL_Texture*, SDL_BlendMode)>("SDL_SetTextureBlendMode");
    return Pass(real, t, mode);
}
int SDL_SetTextureColorMod(SDL_Texture* t, Uint8 red, Uint8 green, Uint8 blue) {
    static auto real = Real<int (*)(SDL_Texture*, Uint8, Uint8, Uint8)>("SDL_SetTextureColorMod");
    return Pass(real, t, red, green, blue);
}
int SDL_SetTextureScaleMode(SDL_Texture* t, SDL_ScaleMode mode) {
    static auto real = Real<int (*)(SDL_Texture*, SDL_ScaleMode)>("SDL_SetTextureScaleMode");
    return Pass(real, t, mode);
}
int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst) {
    static auto real = Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>("SDL_RenderCopy");
    if (g_recording) {
        // Source and target are optional independently: a null source is the whole texture, a null
        // target the whole render target.
        std::optional<SDL_Rect> s = src ? std::optional<SDL_Rect>(*src) : std::nullopt;
        std::optional<SDL_Rect> d = dst ? std::optional<SDL_Rect>(*dst) : std::nullopt;
        g_recording->push_back([=] { real(r, t, s ? &*s : nullptr, d ? &*d : nullptr); });
    }
    return real(r, t, src, dst);
}
int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* vertices, int count, const int* indices, int indexCount) {
    static auto real = Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>("SDL_RenderGeometry");
    if (g_recording) {
        // A call without indices is stored as an empty list and replayed with null and a count of
        // 0, which makes SDL take the vertices in order. A quad with 4 vertices and 6 indices
        // keeps both arrays.
        auto copy = std::make_shared<Geometry>(Geometry{t, std::vector<SDL_Vertex>(vertices, vertices + count),
                                                        indices ? std::vector<int>(indices, indices + indexCount) : std::vector<int>()});
        // The closure holds a shared pointer, so copying it does not copy the arrays.
        g_recording->push_back([=] {
            real(r, copy->texture, copy->vertices.data(), static_cast<int>(copy->vertices.size()),
                 copy->indices.empty() ? nullptr : copy->indices.data(), static_cast<int>(copy->indices.size()));
        });
    }
    return real(r, t, vertices, count, indices, indexCount);
}
}

namespace {

using Clock = std::chrono::steady_clock;

// Waits until the renderer has really drawn (GL drivers draw after the call returns).
void Finish(SDL_Renderer* renderer) {
    std::uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

void BM_GameFrame(benchmark::State& state, std::string driver) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.windowSize = {720, 1280};
    options.dialogAnswer = true;
    options.renderDriver = driver;
    engine::SdlBackend window(options);
    // The result is filed under the driver's name, so a different renderer counts as a skip.
    if (window.rendererName() != driver) {
        state.SkipWithError(("no " + driver + " renderer here (got " + window.rendererName() + ")").c_str());
        return;
    }
    vellomir::AutoplayBot bot(7);
    // The script keeps a reference to the bot, so the bot must live as long as the script is in
    // use; the fixed sample further down replaces it.
    window.SetPointerScript([&bot] { return bot.Next(); });
    // The process id keeps two runs at the same time apart, and the removal makes each run start
    // without an earlier save.
    const auto dataDir = std::filesystem::temp_directory_path() / ("vellomir_frame_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    {
        // The inner block ends the runtime before its data folder is removed and before the window
        // goes.
        engine::Runtime runtime(window, {dataDir, 7});
        vellomir::RegisterGame();
        vellomir::LoadFirstScene();
        bool isSavePrepared = false;
        int playFrames = 0;
        // A crowded stage in play, the finger down: the frame players spend their time in.
        for (int frame = 0; frame < 20000; ++frame) {
            runtime.Frame();
            // Writes the tutorial id once, on the first frame the app is ready; the flag keeps
            // later frames from overwriting what the game stores there.
            if (!isSavePrepared && vellomir::App::IsValid() && vellomir::App::I()->ready()) {
                vellomir::SaveDataManager::I()->userTutorialId() = static_cast<int>(vellomir::TutorialId::SecondEnd);
                isSavePrepared = true;
            }
            // The stage manager does not exist in every scene, so it is asked for only after
            // IsValid.
            const vellomir::StageManager* stage = vellomir::StageManager::IsValid() ? vellomir::StageManager::I() : nullptr;
            if (!stage || stage->phase() != vellomir::StageManager::PHASE::PLAY) continue;
            // The count comes first in the condition, so it rises on every frame in play, whatever
            // the other tests say. The earliest stop is the 301st such frame, with a touch down
            // and at least 12 enemies; failing that, the loop runs out at 20,000 frames and the
            // state reached then is measured.
            if (++playFrames > 300 && engine::Input::touchCount() > 0 && vellomir::StageEnemyManager::I()->EnemyNum() >= 12) break;
        }
        if (playFrames == 0) {
            state.SkipWithError("the bot never started a run");
            return;
        }
        // Replaces the bot by one unchanging sample. From here on only Render is called and no
        // Frame, so the game stands still while it is measured.
        window.SetPointerScript([] { return engine::PointerSample{true, {360.0f, 320.0f}, false}; });
        for (int i = 0; i < 3; ++i) window.Render();  // prepared copies made, textures uploaded
        std::vector<std::function<void()>> calls;
        // Recording covers exactly one Render. Were it left on, each engine frame in the loop
        // below would add its calls to the list and the replay would grow.
        g_recording = &calls;
        window.Render();
        g_recording = nullptr;
        SDL_Renderer* renderer = window.sdlRenderer();
        Clock::duration bareTime{}, engineTime{};
        for (auto _ : state) {
            auto t0 = Clock::now();
            // The replay starts from the renderer state an engine frame left behind, as the
            // recorded frame did.
            for (const auto& call : calls) call();
            // Presenting is not among the recorded functions, so the bare side has to do it here;
            // the engine's Render gets no such extra call.
            SDL_RenderPresent(renderer);
            Finish(renderer);
            auto t1 = Clock::now();
            window.Render();
            Finish(renderer);
            auto t2 = Clock::now();
            bareTime += t1 - t0;
            engineTime += t2 - t1;
        }
        // Guards the divisions below against a run with no iterations.
        double frames = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
        double bareMs = std::chrono::duration<double, std::milli>(bareTime).count() / frames;
        double engineMs = std::chrono::duration<double, std::milli>(engineTime).count() / frames;
        state.counters["engine_ms"] = engineMs;
        state.counters["bare_ms"] = bareMs;
        state.counters["vs_bare"] = bareMs > 0.0 ? engineMs / bareMs : 0.0;
        // The length of the recorded list, so the number of calls replayed per frame; presenting
        // is not in it.
        state.counters["sdl_calls"] = static_cast<double>(calls.size());
        state.counters["ghosts"] = vellomir::StageEnemyManager::I()->EnemyNum();
    }
    // This state is reached without a runtime, and both drivers' benchmarks can run in one
    // process, so it is reset between them.
    engine::EventSystem::Reset();
    std::filesystem::remove_all(dataDir);
}

// At least two seconds of measuring, to even out single slow frames.
BENCHMARK_CAPTURE(BM_GameFrame, software, std::string("software"))->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(BM_GameFrame, opengl, std::string("opengl"))->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
#endif  // VELLOMIR_HAS_WINDOW
