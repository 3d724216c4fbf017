#pragma once
// The parts of the stage HUD's assembly (StageHudBuilder.cpp puts them together in drawing order).
// Each builds its objects under the canvas and wires the manager's references to them. Positions are
// those of the 720 x 1280 layout; InitFrame raises the upper parts on taller screens.
#include "engine/core/Transform.h"
#include "game/hud/StageUIManager.h"

namespace vellomir::stage_hud {

inline const engine::Color GOLD{1.0f, 0.76f, 0.1f, 1.0f};
inline const engine::Color INK{0.1f, 0.07f, 0.19f, 1.0f};

// The lower board (the touch area's panel) and the frame round the stage view, with the low-time
// smoke and the side markers.
void BuildBoard(StageUIManager& hud, engine::Transform& bottom);
void BuildFrame(StageUIManager& hud, engine::Transform& canvas);
// Score, kills, pause button, the bonus line and gauge.
void BuildTop(StageUIManager& hud, engine::Transform& canvas);
// Battery with its percentage, combo, target marker, item buttons, prompts and the finger marker.
void BuildBottom(StageUIManager& hud, engine::Transform& bottom);
// The score pop-ups, the add-time charge, the combo sparkle and the bonus banner.
void BuildEffects(StageUIManager& hud, engine::Transform& canvas);
// Start button, result backdrop and result stand-in, end effect, pause menu.
void BuildScreens(StageUIManager& hud, engine::Transform& canvas);

}  // namespace vellomir::stage_hud
