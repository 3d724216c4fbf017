#pragma once
// Widgets: controls made of pieces, shared by the scenes, the menus and the HUD.
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui_kit/UiPiece.h"

namespace vellomir::ui {

// A button of the menu frame with a text label sized by the piece, clicking with the button sound.
engine::Button& MakeLabelButton(Piece piece, std::string label, std::function<void()> onPush);
// The same with its label a Production text, kept in the player's language.
engine::Button& MakeLabelButton(Piece piece, std::string_view (*key)(int), std::function<void()> onPush);
// A ring of dark copies round a text, so it reads over any background.
void AddOutline(engine::Text& text, float distance, engine::Color color);

}  // namespace vellomir::ui
