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
constexpr float SCORE_RIGHT_X = 130.0f;
constexpr glm::vec2 SCORE_DIGIT{30.0f, 42.0f};
constexpr int SCORE_DIGITS = 8;

void BuildScore(StageHudParts& parts, engine::Transform& top, const StageHudButtons& buttons) {
    engine::Image& plate = MakeImage(top, "Score", {0.0f, SCORE_Y}, {330.0f, 58.0f}, "panel_dark");
    UINumber& digits = MakeNumber(plate.transform(), "Digits", SCORE_DIGITS, SCORE_DIGIT, SCORE_RIGHT_X, 0.0f, "num_");
    auto& score = plate.gameObject().AddComponent<UIScoreHelper>();
    score.m_number = &digits;
    parts.m_scoreHelper = &score;

    MakeText(top, "KillLabel", {-318.0f, SCORE_Y}, {64.0f, 40.0f}, 22, "KILL", GOLD);
    parts.m_enemyNumber = &MakeNumber(top, "Kills", 3, {26.0f, 36.0f}, -206.0f, SCORE_Y, "num_");

    engine::Button& pause = MakeButton(top, "PauseButton", {318.0f, SCORE_Y}, {64.0f, 64.0f}, "gf_pu", buttons.onPause);
    MakeImage(pause.transform(), "Icon", {}, {36.0f, 36.0f}, "stop");
    parts.m_pauseButton = &pause;
}

void BuildBonusLine(StageHudParts& parts, engine::Transform& top) {
    engine::RectTransform& line = MakeRect(top, "BonusLine", {0.0f, BONUS_LINE_Y}, {720.0f, 56.0f});
    parts.m_bonusText = &MakeImage(line.transform(), "BonusLabel", {}, {124.0f, 38.0f}, "bonus_label").gameObject();
    engine::Text& text = MakeText(line.transform(), "BonusScore", glm::vec2(StageUIManager::BonusScoreStartPos),
                                  {320.0f, 52.0f}, 44, "", GOLD);
    AddOutline(text, 2.0f, OUTLINE);  // it sits on the frame's upper edge
    auto& score = text.gameObject().AddComponent<UIScoreText>();
    score.m_text = &text;
    parts.m_bonusScoreText = &score;

}

}  // namespace

void BuildTop(StageHudParts& parts, engine::Transform& canvas, const StageHudButtons& buttons) {
    // Hangs from the top edge of the 16:9 layout; InitFrame raises it on taller screens.
    engine::RectTransform& top = MakeRect(canvas, "Top", {0.0f, 640.0f}, {720.0f, 0.0f});
    top.SetPivot({0.5f, 1.0f});
    top.SetAnchoredPosition({0.0f, 640.0f});
    parts.m_topRoot = &top;
    BuildScore(parts, top.transform(), buttons);
    BuildBonusLine(parts, top.transform());
}

}  // namespace vellomir::stage_hud
