#pragma once
// The stage HUD built in code: an overlay canvas in the 720 x 1280 layout with the StageUIManager on
// its root and every reference it needs wired; the stage controller's buttons are bound here.
#include "engine/core/Transform.h"
#include "game/hud/StageUIManager.h"

namespace vellomir {

StageUIManager& BuildStageHud(engine::Transform* parent);

}  // namespace vellomir
