#pragma once
// GameServicePanel: the frame both games-service screens share: a dimmed cover that takes every
// touch, the purple menu plate, the heading, the button to the other screen at its top left and the
// close button at its top right (which also answers Back). Private to GameServiceScreens.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui_kit/UiPiece.h"

namespace vellomir::game_service_panel {

inline const engine::Color INK{0.1f, 0.07f, 0.19f, 1.0f};
inline const engine::Color GOLD{1.0f, 0.76f, 0.1f, 1.0f};
inline const engine::Color NEW_PINK{1.0f, 0.35f, 0.6f, 1.0f};
inline const engine::Color GREYED_TEXT{0.62f, 0.62f, 0.66f, 1.0f};
inline constexpr float WIDTH = 660.0f;
inline constexpr float HEIGHT = 1140.0f;

struct Frame {
    engine::GameObject* root = nullptr;  // shown and hidden as the screen
    engine::Transform* panel = nullptr;  // the plate; children are placed from its centre
    engine::Text* heading = nullptr;
    engine::Text* subheading = nullptr;
};

// A nine-slice plate of the menu atlas (its picture arrives when it starts).
engine::Image& Plate(ui::Piece piece, const char* sprite, engine::Color color = engine::colors::WHITE);

// The frame of a screen called name: onOther runs on the button (with the menu atlas's picture of
// the other screen) at its top left, onClose on its close button.
Frame BuildFrame(engine::Transform& canvas, const std::string& name, const char* otherPicture, std::function<void()> onOther,
                 std::function<void()> onClose);

}  // namespace vellomir::game_service_panel
