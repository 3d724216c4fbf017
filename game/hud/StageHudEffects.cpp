/*
 * Builds the HUD pieces for passing events: a pool of score pop-ups, the combo sparkle and the
 * bonus banner. Each helper makes its objects, sets the timing of any animation components and
 * stores its root in StageHudParts; the bonus info line is stored as well. The single pop-ups and
 * letters are not stored, so they have to be reached as children of their roots.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RawImage.h"
#include "game/hud/HudParts.h"
#include "game/hud/StageHudBuild.h"
#include "game/services/Production.h"
#include "game/ui_anim/UILinearAlphaAnim.h"
#include "game/ui_anim/UILinearScaleAnim.h"
#include "game/ui_kit/LocalizedLabel.h"

namespace vellomir::stage_hud {

using namespace hud_parts;

namespace {

// Enough pop-ups for a quick chain of kills; a kill finding them all busy shows none.
constexpr int ENEMY_SCORE_POOL = 12;

void BuildScorePopups(StageHudParts& parts, engine::Transform& canvas) {
    engine::RectTransform& root = ui::Piece(canvas, "EnemyScoreRoot").Fill().Rect();
    for (int i = 0; i < ENEMY_SCORE_POOL; ++i) {
        engine::Text& text =
            ui::Piece(root.transform(), "EnemyScore" + std::to_string(i)).Size({240.0f, 48.0f}).Text("0", 36);
        ui::AddOutline(text, 2.0f, OUTLINE);
        text.gameObject().AddComponent<UIEnemyScoreText>();  // after the text: it finds it when created
    }
    // The pool has no list of its own: its members are this root's children. BuildStageHud later
    // moves the root to just under the top bar, whatever its place here.
    parts.m_enemyScoreRoot = &root.gameObject();
}

// The combo sparkle: a pulsing star (particles are drawn by the stage cameras, not over the HUD).
void BuildComboEffect(StageHudParts& parts, engine::Transform& canvas) {
    engine::RawImage& sparkle = ui::Piece(canvas, "ComboEffect")
                                    .Size({110.0f, 110.0f})
                                    .RawImage(engine::Resources::Load<engine::Texture>("Textures/Effect/Sparkle"),
                                              {1.0f, 0.9f, 0.5f, 1.0f});
    engine::RectTransform& rect = sparkle.rectTransform();
    auto& scale = rect.gameObject().AddComponent<UILinearScaleAnim>();
    scale.m_totalTime = 0.4f;
    scale.m_startScale = 0.6f;
    scale.m_endScale = 1.5f;
    auto& fade = rect.gameObject().AddComponent<UILinearAlphaAnim>();
    // The same time as the scaling, so the star turns fully transparent just as it reaches 1.5
    // times its size (165 for 110).
    fade.m_totalTime = 0.4f;
    fade.m_startAlpha = 1.0f;
    fade.m_endAlpha = 0.0f;
    rect.gameObject().SetActive(false);
    parts.m_comboEffect = &rect.gameObject();
}

// "BONUS" letter by letter, each bouncing in, with the info line under it.
void BuildBonusBanner(StageHudParts& parts, engine::Transform& canvas) {
    engine::RectTransform& root = ui::Piece(canvas, "BonusStart").At({0.0f, 300.0f}).Size({720.0f, 240.0f}).Rect();
    const std::string letters = "BONUS";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // The letters stand 72 apart around the centre: -144, -72, 0, 72, 144.
        const float x = -144.0f + 72.0f * static_cast<float>(i);
        engine::Text& letter = ui::Piece(root.transform(), std::string("Letter") + letters[i])
                                   .At({x, 0.0f})
                                   .Size({90.0f, 110.0f})
                                   .Text(std::string(1, letters[i]), 96, GOLD);
        ui::AddOutline(letter, 3.0f, OUTLINE);
        auto& mover = letter.gameObject().AddComponent<UIPingPongPosAnim>();
        mover.m_totalTime = 0.12f;
        // Both ends repeat the letter's own x, so only y changes, between 0 and 36; with x left at
        // 0 all five letters would gather at the centre.
        mover.m_startPos = {x, 0.0f, 0.0f};
        mover.m_endPos = {x, 36.0f, 0.0f};
        mover.m_isLoop = false;
    }
    // Added after the letters, so the root's children are the five letters in reading order, then
    // Info.
    engine::RectTransform& info = ui::Piece(root.transform(), "Info").At({0.0f, -86.0f}).Size({600.0f, 48.0f}).Rect();
    engine::Text& infoText =
        ui::Localize(ui::Piece(info.transform(), "Text").Size({600.0f, 48.0f}).Text("", 34), Production::LABEL_BONUS_INFO);
    ui::AddOutline(infoText, 2.0f, OUTLINE);
    parts.m_bonusScoreInfo = &info.gameObject();
    parts.m_bonusStartRoot = &root.gameObject();
}

}  // namespace

void BuildEffects(StageHudParts& parts, engine::Transform& canvas) {
    // Siblings are drawn in order, so the banner comes out over the sparkle.
    BuildComboEffect(parts, canvas);
    BuildScorePopups(parts, canvas);
    BuildBonusBanner(parts, canvas);
}

}  // namespace vellomir::stage_hud
