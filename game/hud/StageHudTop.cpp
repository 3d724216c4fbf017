#include "engine/core/GameObject.h"
#include "game/hud/HudParts.h"
#include "game/hud/StageHudBuild.h"

namespace vellomir::stage_hud {

using namespace hud_parts;

namespace {

// The score pop-ups fly to y 607 and 543 of the 16:9 layout: the main score and the bonus line.
constexpr float SCORE_Y = -33.0f;
constexpr float BONUS_LINE_Y = -97.0f;
// Right-aligned digits 30 wide ending at x 130: the middle of a d-digit score is at 115 − 15 (d − 1).
constexpr int SCORE_DIGITS = 8;
constexpr glm::vec2 SCORE_ROW{30.0f * SCORE_DIGITS, 42.0f};
constexpr float SCORE_RIGHT_X = 130.0f;
// The kill counter: three digits 26 wide ending at x −206.
constexpr int KILL_DIGITS = 3;
constexpr glm::vec2 KILL_ROW{26.0f * KILL_DIGITS, 36.0f};
constexpr float KILL_RIGHT_X = -206.0f;

void BuildScore(StageHudParts& parts, engine::Transform& top, const StageHudButtons& buttons) {
    engine::Image& plate = Picture(top, "Score", "panel_dark").At({0.0f, SCORE_Y}).Size({330.0f, 58.0f}).Image();
    UINumber& digits = MakeNumber(
        ui::Piece(plate.transform(), "Digits").At({SCORE_RIGHT_X - SCORE_ROW.x * 0.5f, 0.0f}).Size(SCORE_ROW), SCORE_DIGITS, "num_");
    auto& score = plate.gameObject().AddComponent<UIScoreHelper>();
    score.m_number = &digits;
    parts.m_scoreHelper = &score;

    ui::Piece(top, "KillLabel").At({-318.0f, SCORE_Y}).Size({64.0f, 40.0f}).Text("KILL", 22, GOLD);
    parts.m_enemyNumber =
        &MakeNumber(ui::Piece(top, "Kills").At({KILL_RIGHT_X - KILL_ROW.x * 0.5f, SCORE_Y}).Size(KILL_ROW), KILL_DIGITS, "num_");

    engine::Button& pause =
        Picture(top, "PauseButton", "gf_pu").At({318.0f, SCORE_Y}).Size({64.0f, 64.0f}).Button(buttons.onPause);
    Picture(pause.transform(), "Icon", "stop").Size({36.0f, 36.0f}).Image();
    pause.AnswerCommand(engine::Command::Pause);  // and Escape, with no back button in reach
    parts.m_pauseButton = &pause;
}

void BuildBonusLine(StageHudParts& parts, engine::Transform& top) {
    engine::RectTransform& line = ui::Piece(top, "BonusLine").At({0.0f, BONUS_LINE_Y}).Size({720.0f, 56.0f}).Rect();
    parts.m_bonusText = &Picture(line.transform(), "BonusLabel", "bonus_label").Size({124.0f, 38.0f}).Image().gameObject();
    engine::Text& text = ui::Piece(line.transform(), "BonusScore")
                             .At(glm::vec2(StageUIManager::BonusScoreStartPos))
                             .Size({320.0f, 52.0f})
                             .Text("", 44, GOLD);
    ui::AddOutline(text, 2.0f, OUTLINE);  // it sits on the frame's upper edge
    auto& score = text.gameObject().AddComponent<UIScoreText>();
    score.m_text = &text;
    parts.m_bonusScoreText = &score;
}

}  // namespace

void BuildTop(StageHudParts& parts, engine::Transform& canvas, const StageHudButtons& buttons) {
    // Hangs from the top edge of the 16:9 layout; InitFrame raises it on taller screens.
    engine::RectTransform& top = ui::Piece(canvas, "Top").Pivot({0.5f, 1.0f}).Size({720.0f, 0.0f}).At({0.0f, 640.0f}).Rect();
    parts.m_topRoot = &top;
    BuildScore(parts, top.transform(), buttons);
    BuildBonusLine(parts, top.transform());
}

}  // namespace vellomir::stage_hud
