#pragma once
// The parts of the stage HUD's assembly (StageHudBuilder.cpp puts them together in drawing order).
// Each builds its objects under the canvas and fills the HUD's parts with them. Positions are
// those of the 720 x 1280 layout; InitFrame raises the upper parts on taller screens.
#include "engine/core/Transform.h"
#include "game/hud/StageHudBuilder.h"
#include "game/hud/StageUIManager.h"

namespace vellomir::stage_hud {

inline const engine::Color GOLD{1.0f, 0.76f, 0.1f, 1.0f};
inline const engine::Color INK{0.1f, 0.07f, 0.19f, 1.0f};
inline const engine::Color OUTLINE{0.1f, 0.07f, 0.19f, 0.85f};

// The lower board (the touch area's panel, the lower half of the screen).
void BuildBoard(StageHudParts& parts, engine::Transform& bottom);
// The frame round the stage view with the low-time smoke, the side markers and, under the view,
// the bonus gauge and the target marker.
void BuildFrame(StageHudParts& parts, engine::Transform& canvas);
// Score, kills, pause button and the bonus line.
void BuildTop(StageHudParts& parts, engine::Transform& canvas, const StageHudButtons& buttons);
// The finger marker, and the group that keeps to the bottom edge: battery with its percentage and the
// add-time charge, combo, item buttons and the prompts.
void BuildBottom(StageHudParts& parts, engine::Transform& bottom, const StageHudButtons& buttons);
// The score pop-ups, the combo sparkle and the bonus banner.
void BuildEffects(StageHudParts& parts, engine::Transform& canvas);
// The result backdrop and panel with the gold, the present button and the movie offer (StageHudResult.cpp).
void BuildResult(StageHudParts& parts, engine::Transform& canvas, const StageHudButtons& buttons);
// Start button, the result (BuildResult), end effect, pause menu.
void BuildScreens(StageHudParts& parts, engine::Transform& canvas, const StageHudButtons& buttons);

}  // namespace vellomir::stage_hud
