/*
 * Builds ready-made controls on top of Piece. The keyed button is the plain one made with an empty
 * label, which Localize then fills, so both share one look and layout.
 */
#include "game/ui_kit/Widgets.h"

#include "engine/core/Log.h"
#include "game/ui_anim/CircleOutline.h"
#include "game/ui_kit/LocalizedLabel.h"

namespace vellomir::ui {
namespace {

const AtlasPicture BUTTON_FRAME{"MenuMain", "gf_we"};

}  // namespace

engine::Button& MakeLabelButton(Piece piece, std::string label, std::function<void()> onPush) {
    ENGINE_ASSERT(piece.size(), "MakeLabelButton sizes its label by the piece: name the piece's Size");
    // A 300 x 90 piece gets a label 273 wide (300 - 27) with font size 40 (40.5 cut to a whole
    // number).
    const glm::vec2 size = *piece.size();
    engine::Button& button = piece.Atlas(BUTTON_FRAME).ClickSound().Button(std::move(onPush));
    // Piece chooses slicing only for a Sprite, not for an atlas picture, so it is set here.
    button.gameObject().GetComponent<engine::Image>()->SetType(engine::Image::Type::Sliced);
    // The label keeps clear of the frame's rounded ends.
    Piece(button.transform(), "Label")
        .Size({size.x - size.y * 0.3f, size.y})
        .Text(std::move(label), static_cast<int>(size.y * 0.45f), {0.1f, 0.1f, 0.14f, 1.0f});
    return button;
}

engine::Button& MakeLabelButton(Piece piece, std::string_view (*key)(int), std::function<void()> onPush) {
    engine::Button& button = MakeLabelButton(std::move(piece), "", std::move(onPush));
    // Relies on the child's name \"Label\" given above; rename both together.
    Localize(*button.transform().Find("Label")->gameObject().GetComponent<engine::Text>(), key);
    return button;
}

void AddOutline(engine::Text& text, float distance, engine::Color color) {
    auto& outline = text.gameObject().AddComponent<CircleOutline>();
    outline.m_EffectColor = color;
    outline.m_EffectDistance = distance;
}

}  // namespace vellomir::ui
