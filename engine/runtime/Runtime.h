#pragma once
// Runtime: one running game. Owns the world, physics and the settings store, and runs frames in
// this order: input; pending scene loads; Start; Update; physics steps and contact events;
// routines; LateUpdate; teardown of destroyed objects; rendering; end-of-frame work; the clock advances.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Backend.h"
#include "engine/runtime/FrameStats.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

struct RuntimeConfig {
    std::filesystem::path dataDir;  // the player's data folder (settings.db lives here)
    std::uint64_t seed = 0;
};

class Runtime {
public:
    Runtime(Backend& backend, RuntimeConfig config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Runs one frame; false once the game asked to quit.
    bool Frame();
    // Runs frames until quit, or until maxFrames frames when given. Returns frames run.
    std::uint64_t Run(std::optional<std::uint64_t> maxFrames = std::nullopt);

    // Runs work once, after this frame is drawn (a screen capture then sees exactly that frame).
    // Work added while the end-of-frame work runs waits for the next frame's end.
    void AtEndOfFrame(std::function<void()> work) { m_endOfFrame.push_back(std::move(work)); }

    World& world() { return *m_world; }
    Physics& physics() { return *m_physics; }
    Backend& backend() { return m_backend; }
    // The timings of the recent frames; frameStats().Open(file) writes every frame's there.
    FrameStats& frameStats() { return m_frameStats; }
    // The key-value settings store of the player's data folder.
    static SettingsStore& Settings();

private:
    Backend& m_backend;
    RuntimeConfig m_config;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<World> m_world;
    std::unique_ptr<Physics> m_physics;
    double m_nextFrameSeconds = 0.0;
    bool m_isFirstFrameShown = false;
    FrameStats m_frameStats;
    std::vector<std::function<void()>> m_endOfFrame;
    Runtime* m_previous = nullptr;
};

// Registers the engine's own component types (volumes, and later renderers and UI) for templates.
void RegisterEngineComponents();

}  // namespace engine
