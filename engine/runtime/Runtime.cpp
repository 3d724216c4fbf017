/*
 * Sets up a game's services around a backend and drives them frame by frame. The newest Runtime
 * becomes the current one, through which static calls such as Settings() find their store; it
 * remembers the one before it and reinstates it when destroyed, so nested Runtimes must end in
 * reverse order. Each frame's FinishFrame result becomes the time step that begins the next.
 */
#include "engine/runtime/Runtime.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/routine/Scheduler.h"

namespace engine {
namespace {
Runtime* s_current = nullptr;
}

Runtime::Runtime(Backend& backend, RuntimeConfig config) : m_backend(backend), m_config(std::move(config)), m_previous(s_current) {
    s_current = this;
    Time::Reset();
    Input::Reset();
    Random::InitState(m_config.seed);
    // A quit request left from an earlier Runtime would otherwise end Run after a single frame.
    Platform::ClearQuit();
    Platform::SetFocused(true);
    Platform::SetBackend(&backend.Platform());
    Platform::SetDataPath(m_config.dataDir);
    std::error_code error;
    std::filesystem::create_directories(m_config.dataDir, error);
    // Not fatal: the settings store falls back to memory when its file cannot be used.
    if (error) Log::Error("Runtime: cannot create the data folder " + m_config.dataDir.string() + ": " + error.message());
    m_settings = std::make_unique<SettingsStore>(m_config.dataDir / "settings.db");
    RegisterEngineComponents();
    m_world = std::make_unique<World>();
    m_physics = std::make_unique<Physics>();
}

Runtime::~Runtime() {
    m_world.reset();  // objects' OnDestroy may still use the settings store and physics
    m_physics.reset();
    // Destroying the store flushes pending changes, so this comes after the world, whose objects
    // may still set values, and while this Runtime is still current.
    m_settings.reset();
    Platform::SetBackend(m_previous ? &m_previous->m_backend.Platform() : nullptr);
    s_current = m_previous;
}

Runtime& Runtime::Current() {
    ENGINE_ASSERT(s_current, "no Runtime is running: create one with a backend first");
    return *s_current;
}

bool Runtime::HasCurrent() { return s_current != nullptr; }

SettingsStore& Runtime::Settings() { return *Current().m_settings; }

bool Runtime::Frame() {
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); };
    const Clock::time_point start = Clock::now();
    // Zero on the first frame, as no FinishFrame has run yet.
    Time::BeginFrame(m_nextFrameSeconds);
    Input::ClearCommands();
    m_backend.PollInput();
    Scenes::CompletePending();
    m_world->StartPending();
    m_world->Update();
    m_physics->Simulate(Time::deltaTime());
    m_world->Routines().ResumeDue();
    m_world->LateUpdate();
    m_world->FlushDestroyed();
    const Clock::time_point updated = Clock::now();
    m_backend.Render();
    if (!m_isFirstFrameShown) {
        m_isFirstFrameShown = true;
        Log::Debug("First frame shown");  // launch figures are timed to this line
    }
    // The list is moved out first because work may call AtEndOfFrame, which would otherwise grow
    // the vector being looped over. The clear guarantees an empty list, since a moved-from
    // vector's contents are unspecified.
    std::vector<std::function<void()>> endOfFrame = std::move(m_endOfFrame);
    m_endOfFrame.clear();
    for (std::function<void()>& work : endOfFrame) work();
    m_nextFrameSeconds = m_backend.FinishFrame();
    RenderTimes render = m_backend.LastRenderTimes();
    // The last figure also spans end-of-frame work and FinishFrame, so it can exceed update, draw
    // and present together.
    m_frameStats.Record({seconds(start, updated), render.draw, render.present, seconds(start, Clock::now())});
    return !Platform::QuitRequested();
}

std::uint64_t Runtime::Run(std::optional<std::uint64_t> maxFrames) {
    std::uint64_t frames = 0;
    while (!maxFrames || frames < *maxFrames) {
        ++frames;
        // The quitting frame is already counted: a quit during frame 3 returns 3. A limit of 0
        // runs nothing.
        if (!Frame()) break;
    }
    return frames;
}

}  // namespace engine
