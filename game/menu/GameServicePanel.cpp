/*
 * Builds the shell of a games-service screen and hands back pointers to the parts its caller fills
 * in. BuildFrame lays a full cover on the canvas, puts the plate in its middle and places both
 * buttons and both headings on the plate. The headings start empty, and the two handlers are moved
 * into their buttons, so whatever they capture has to outlive the frame or be checked when
 * pressed.
 */
#include "game/menu/GameServicePanel.h"

#include "engine/input/Input.h"
#include "game/ui_kit/UiPiece.h"
#include "game/ui_kit/Widgets.h"

namespace vellomir::game_service_panel {

// Sliced stretches the middle and keeps the corners, so one sprite fits plates of different sizes.
engine::Image& Plate(ui::Piece piece, const char* sprite, engine::Color color) {
    engine::Image& image = piece.Atlas({"MenuMain", sprite}).Image(color);
    image.SetType(engine::Image::Type::Sliced);
    return image;
}

Frame BuildFrame(engine::Transform& canvas, const std::string& name, const char* otherPicture, std::function<void()> onOther,
                 std::function<void()> onClose) {
    Frame frame;
    engine::Image& cover = ui::Piece(canvas, name).Fill().CatchesTouches().Image({0.0f, 0.0f, 0.0f, 0.7f});
    frame.root = &cover.gameObject();
    // Positions below count from this plate's centre: with a height of 1140 its top edge is at
    // 570, so the buttons at 497 sit 73 below it.
    engine::Image& plate = Plate(ui::Piece(cover.transform(), "Panel").Size({WIDTH, HEIGHT}).CatchesTouches(), "gf_pu");
    frame.panel = &plate.transform();
    // The way to the other screen, a plate like the end buttons' with its picture.
    engine::Button& other = ui::Piece(*frame.panel, "OtherScreenButton")
                                .At({-258.0f, 497.0f})
                                .Size({92.0f, 88.0f})
                                .Atlas({"MenuMain", "gf_we"})
                                .ClickSound()
                                .Button(std::move(onOther));
    other.gameObject().GetComponent<engine::Image>()->SetType(engine::Image::Type::Sliced);
    ui::Piece(other.transform(), "Picture").Size({66.0f, 66.0f}).Atlas({"MenuMain", otherPicture}).Image();
    frame.heading = &ui::Piece(*frame.panel, "Heading").At({0.0f, 512.0f}).Size({380.0f, 60.0f}).Text("", 44, GOLD);
    ui::AddOutline(*frame.heading, 2.5f, INK);
    frame.subheading = &ui::Piece(*frame.panel, "Subheading").At({0.0f, 466.0f}).Size({380.0f, 34.0f}).Text("", 24);
    engine::Button& close = ui::Piece(*frame.panel, "CloseButton")
                                .At({262.0f, 497.0f})
                                .Size({84.0f, 84.0f})
                                .Atlas({"MenuMain", "close_pu"})
                                .ClickSound()
                                .Button(std::move(onClose));
    close.AnswerCommand(engine::Command::Back);
    return frame;
}

}  // namespace vellomir::game_service_panel
