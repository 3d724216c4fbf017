#pragma once
// RegisterGame: everything the game registers with the engine before its first scene loads: the
// four scenes, the "Prefabs/Application" template, the game's component types for templates and the
// execution orders. Call it once per runtime (again after Scenes::Reset or Resources::Clear).
#include "game/base/SceneId.h"

namespace vellomir {

void RegisterGame();
// Loads the first scene at once (the boot scene normally; the title or stage scene to start there).
void LoadFirstScene(SceneId first = SceneId::Boot);

}  // namespace vellomir
