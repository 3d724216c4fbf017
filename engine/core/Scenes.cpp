/*
 * Keeps the scene builders, the active name and at most one pending load in a single
 * function-local State. LoadAsync only notes a request; CompletePending, called on a later frame,
 * hands it to LoadNow, which clears the world and runs the builder. Builders must be registered
 * before their scene is requested.
 */
#include "engine/core/Scenes.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct State {
    std::map<std::string, Scenes::Builder> builders;
    std::string active;
    std::shared_ptr<SceneLoad> pending;
    std::uint64_t pendingFrame = 0;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void Scenes::Register(const std::string& name, Builder builder) { TheState().builders[name] = std::move(builder); }

bool Scenes::IsRegistered(const std::string& name) { return TheState().builders.contains(name); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
    ENGINE_ASSERT(IsRegistered(name), "LoadAsync of scene \"" + name + "\", which has no builder: register it with Scenes::Register");
    State& state = TheState();
    state.pending = std::make_shared<SceneLoad>(SceneLoad{name});
    state.pendingFrame = Time::frameCount();
    return state.pending;
}

bool Scenes::CompletePending() {
    State& state = TheState();
    // A load requested in frame 5 is held back while the count is 5 and goes through from frame 6.
    if (!state.pending || Time::frameCount() <= state.pendingFrame) return false;
    // Moving the request out first empties the slot, so a LoadAsync made by the builder stays
    // pending for a later frame.
    std::shared_ptr<SceneLoad> load = std::move(state.pending);
    LoadNow(load->name);
    load->progress = 1.0f;
    load->isDone = true;
    return true;
}

void Scenes::LoadNow(const std::string& name) {
    ENGINE_ASSERT(IsRegistered(name), "scene \"" + name + "\" has no builder: register it with Scenes::Register");
    State& state = TheState();
    World::Current().ClearScene();
    // Set after the clearing, so OnDestroy hooks still read the old name, and before the builder,
    // which reads the new one.
    state.active = name;
    Log::Debug("Scene: " + name);
    Builder builder = state.builders.at(name);  // a copy: the builder may register scenes
    builder();
}

const std::string& Scenes::ActiveName() { return TheState().active; }

void Scenes::Reset() {
    State& state = TheState();
    state.builders.clear();
    state.active.clear();
    state.pending.reset();
}

}  // namespace engine
