#include "game/hud/UIScoreText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/hud/ScoreCountUp.h"

namespace vellomir {

void UIScoreText::SetNumber(std::int64_t score, bool isImmediate) {
    m_score = score;
    StopRoutine(m_updateFunc);
    // A routine cannot run on an object that is not shown (its own or a parent's flag), so such an
    // object takes the value at once.
    if (!isImmediate && gameObject().activeInHierarchy()) {
        m_updateFunc = StartRoutine(ScoreCountUp(m_nowScore, m_score, [this](std::int64_t value) { Write(value); }));
        return;
    }
    m_nowScore = score;
    Write(score);
}

void UIScoreText::Write(std::int64_t score) {
    if (m_text) m_text->SetText(score > 0 ? std::to_string(score) : std::string());
}

}  // namespace vellomir
