#pragma once
// The "Prefabs/Application" template: App, every manager all scenes reach, and the overlay canvases
// (screen lock, message dialog, fade, loading icon, in that order from below).
#include "engine/core/GameObject.h"
#include "game/scenes/SceneAssembly.h"

namespace vellomir {

void BuildApplication(engine::GameObject& root);
// The managers BuildApplication adds, which every scene needs.
SceneNeeds ApplicationNeeds();

}  // namespace vellomir
