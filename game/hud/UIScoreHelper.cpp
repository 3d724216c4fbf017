/*
 * Keeps the target in m_score and the value a count starts from in m_nowScore, and draws through
 * Show whether the score jumps or counts.
 */
#include "game/hud/UIScoreHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/hud/ScoreCountUp.h"

namespace vellomir {

void UIScoreHelper::SetNumber(std::int64_t score, bool isZeroSet, bool isImmediate) {
    m_score = score;
    // Stopped in both cases, so an older count cannot draw over the new value.
    StopRoutine(m_updateFunc);
    if (isImmediate) {
        // Also moves the starting point, so a later count begins at the score on screen.
        m_nowScore = score;
        Show(score, isZeroSet);
        return;
    }
    m_updateFunc = StartRoutine(ScoreCountUp(m_nowScore, m_score, [this, isZeroSet](std::int64_t value) { Show(value, isZeroSet); }));
}

void UIScoreHelper::Show(std::int64_t score, bool isZeroSet) {
    if (m_number) m_number->SetNumber(score, isZeroSet);
}

void UIScoreHelper::SetColor(engine::Color color) {
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetColor(color);
    if (m_number) m_number->SetColor(color);
}

engine::Color UIScoreHelper::GetColor() const {
    const auto* image = gameObject().GetComponent<engine::Image>();
    return image ? image->color() : engine::colors::WHITE;
}

}  // namespace vellomir
