#pragma once
// The menu of the stage and the title scenes, built in code: a canvas with the end-button panel, the
// side panels and the language chooser, and a MenuManager, a MenuUIManager and a StageSettingManager
// on its root. Both scenes build it with this one function, so every panel shows in both.
#include "engine/core/Transform.h"
#include "game/menu/MenuUIManager.h"

namespace vellomir {

MenuUIManager& BuildStageMenu(engine::Transform* parent);

}  // namespace vellomir
