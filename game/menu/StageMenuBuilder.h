#pragma once
// The stage scene's menu, built in code: a canvas with the end-button panel, a MenuManager and a
// MenuUIManager on its root.
#include "engine/core/Transform.h"
#include "game/menu/MenuUIManager.h"

namespace vellomir {

MenuUIManager& BuildStageMenu(engine::Transform* parent);

}  // namespace vellomir
