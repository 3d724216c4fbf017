#pragma once
// HudParts: the HUD's own pieces, made with the UI kit (game/ui_kit): pictures of the stage atlas
// "StageMain" by name, and digit counters.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/hud/StageSprites.h"
#include "game/hud/UINumber.h"
#include "game/ui_kit/UiPiece.h"
#include "game/ui_kit/Widgets.h"

namespace vellomir::hud_parts {

// The piece showing the stage atlas's picture `sprite` (see StageSprite; none: plain colour).
inline ui::Piece Picture(engine::Transform& parent, const std::string& name, const std::string& sprite) {
    ui::Piece piece(parent, name);
    piece.Sprite(StageSprite(sprite));
    return piece;
}

// A counter of `digits` digit pictures ("<prefix>0" ... "<prefix>9") in the row the piece names (its
// position and size; each digit a digits-th of its width), its units digit rightmost.
UINumber& MakeNumber(const ui::Piece& row, int digits, const std::string& prefix);

}  // namespace vellomir::hud_parts
