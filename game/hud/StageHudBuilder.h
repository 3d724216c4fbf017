#pragma once
// The stage HUD built in code: an overlay canvas in the 720 x 1280 layout with the StageUIManager on
// its root and every reference it needs wired. Its buttons call the handlers it is given (the scene's
// assembly binds them to the stage controller).
#include <functional>

#include "engine/core/Transform.h"
#include "game/hud/StageUIManager.h"

namespace vellomir {

// What the HUD's buttons do; a handler left empty makes its button do nothing.
struct StageHudButtons {
    std::function<void()> onStart;
    std::function<void()> onPause;
    std::function<void()> onPauseClose;
    std::function<void()> onPauseGiveUp;
    std::function<void()> onWideItem;
    std::function<void()> onLaserItem;
    std::function<void()> onResultSkip;
    std::function<void()> onPresent;
    std::function<void()> onMovie;
    std::function<void()> onMovieClose;
};

StageUIManager& BuildStageHud(engine::Transform* parent, const StageHudButtons& buttons = {});

}  // namespace vellomir
