/*
 * Builds the start button, the end effect and the pause menu on the canvas, and calls BuildResult
 * for the result parts in between. BuildScreens is the entry point: it stores what it makes in the
 * StageHudParts it is given and wires the buttons to the callbacks in StageHudButtons. The pause
 * menu's two buttons come from one shared helper, which gives them the same picture, size and kind
 * of label.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RawImage.h"
#include "game/base/UiScale.h"
#include "game/hud/HudParts.h"
#include "game/hud/StageHudBuild.h"
#include "game/services/Production.h"
#include "game/ui_kit/LocalizedLabel.h"

namespace vellomir::stage_hud {

using namespace hud_parts;

namespace {

constexpr glm::vec2 PANEL_BUTTON{360.0f, 110.0f};

// A button of the pause menu where the piece puts it, with its label.
engine::Button& MakePanelButton(ui::Piece piece, std::string_view (*label)(int), std::function<void()> onClick) {
    // The caller has already set name, parent and position on the piece. The label below starts
    // empty because Localize is what supplies its words.
    engine::Button& button = piece.Sprite(StageSprite("gf_pu")).Size(PANEL_BUTTON).Button(std::move(onClick));
    ui::Localize(ui::Piece(button.transform(), "Label").Size(PANEL_BUTTON).Text("", 44), label);
    return button;
}

void BuildPauseMenu(StageHudParts& parts, engine::Transform& canvas, const StageHudButtons& buttons) {
    // It takes the touches so that play underneath takes none.
    engine::Image& panel = ui::Piece(canvas, "PauseMenu").Fill().CatchesTouches().Image({0.04f, 0.04f, 0.1f, 0.85f});
    // Escape, P, Space and Return all go back to the run from here.
    engine::Button& resume = MakePanelButton(ui::Piece(panel.transform(), "Continue").At({0.0f, 100.0f}),
                                             Production::LABEL_CONTINUE, buttons.onPauseClose);
    // One button answers three commands, so each of them runs the same onPauseClose as a tap.
    // Give-up gets no command and has to be pressed itself.
    for (engine::Command key : {engine::Command::Back, engine::Command::Pause, engine::Command::Submit}) resume.AnswerCommand(key);
    engine::Button& giveUp = MakePanelButton(ui::Piece(panel.transform(), "GiveUp").At({0.0f, -80.0f}),
                                             Production::LABEL_GIVE_UP, buttons.onPauseGiveUp);
    ApplyUiScale(resume.transform());
    ApplyUiScale(giveUp.transform());
    parts.m_pauseMenu = &panel.gameObject();
}

void BuildEndEffect(StageHudParts& parts, engine::Transform& canvas) {
    parts.m_endEffect =
        &ui::Piece(canvas, "EndEffect").Fill().RawImage(engine::Resources::Load<engine::Texture>("Textures/Effect/EndEffect"));
}

}  // namespace

void BuildScreens(StageHudParts& parts, engine::Transform& canvas, const StageHudButtons& buttons) {
    engine::Button& start =
        Picture(canvas, "StartButton", "start").At({0.0f, -320.0f}).Size({360.0f, 128.0f}).Button(buttons.onStart);
    start.AnswerCommand(engine::Command::Submit);
    ApplyUiScale(start.transform());
    parts.m_startButton = &start;
    // The pieces join the canvas in the order of these calls. The pause menu goes last, since its
    // panel has to lie over play and catch the touches.
    BuildResult(parts, canvas, buttons);
    BuildEndEffect(parts, canvas);
    BuildPauseMenu(parts, canvas, buttons);
}

}  // namespace vellomir::stage_hud
