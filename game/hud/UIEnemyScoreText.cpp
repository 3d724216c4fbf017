/*
 * Plays one score pop-up as a single routine: it grows, shrinks, holds, flies to its target and
 * fades, then goes idle and reports. StartAnim leaves the callback in m_onComplete and the routine
 * takes it out at the end, so a callback runs at most once. Stop by itself does not call it.
 */
#include "game/hud/UIEnemyScoreText.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/hud/HudLayout.h"
#include "game/hud/TimedPhase.h"
#include "game/ui_anim/GraphicColor.h"

namespace vellomir {

namespace {
float Lerp(float a, float b, float r) { return glm::mix(a, b, std::clamp(r, 0.0f, 1.0f)); }
}  // namespace

void UIEnemyScoreText::Awake() { m_text = gameObject().GetComponent<engine::Text>(); }

void UIEnemyScoreText::StartAnim(std::int64_t score, glm::vec3 pos, bool isBonus, std::function<void(bool)> onComplete) {
    if (m_text) m_text->SetText(std::to_string(score));
    StopRoutine(m_updateAnim);
    // The old callback must get the old m_isBonus, so this runs before the new values are stored.
    // It is taken out of the member first, so a StartAnim made from inside it finds nothing
    // pending.
    if (auto pending = std::move(m_onComplete)) {
        m_onComplete = nullptr;
        pending(m_isBonus);
    }
    m_isBonus = isBonus;
    m_startPos = pos;
    m_onComplete = std::move(onComplete);
    m_updateAnim = StartRoutine(UpdateAnim(score, pos, isBonus));
}

void UIEnemyScoreText::Stop() {
    if (m_text) m_text->SetEnabled(false);
    SetEnabled(false);
}

engine::Routine UIEnemyScoreText::UpdateAnim(std::int64_t score, glm::vec3 pos, bool isBonus) {
    transform().SetLocalPosition(pos);
    if (m_text) m_text->SetEnabled(true);
    SetUniformScale(Scale1);
    for (TimedPhase phase(AnimTime1); phase.Running(); co_await engine::NextFrame{})
        SetUniformScale(Lerp(Scale1, Scale2, phase.Ratio()));
    for (TimedPhase phase(AnimTime2); phase.Running(); co_await engine::NextFrame{})
        SetUniformScale(Lerp(Scale2, Scale3, phase.Ratio()));
    SetUniformScale(Scale3);
    co_await engine::Seconds{AnimTime3};

    // The score it adds to: the bonus score, or the main score lined up by its digits.
    const glm::vec2 screen(engine::Input::screenSize());
    const float k = hud_layout::HeightStretch(screen);
    const glm::vec3 target(isBonus ? AnimPosX2 : hud_layout::DigitAlignedX(score, AnimPosX1, AnimPosXDigitOne),
                           (isBonus ? AnimPosY2 : AnimPosY1) * k, 0.0f);
    for (TimedPhase phase(AnimTime4); phase.Running(); co_await engine::NextFrame{}) {
        const float r = phase.Ratio();
        m_pos = glm::mix(pos, target, std::clamp(r, 0.0f, 1.0f));
        transform().SetLocalPosition(m_pos);
        SetUniformScale(Lerp(Scale3, Scale4, r));
        // The 4 is 1 / (1 - AlphaRatio), so the two change together: r = 0.875 gives 0.125 * 4 =
        // 0.5 and an alpha of 0.75.
        if (r >= AlphaRatio) SetAlpha(Lerp(1.0f, 0.5f, (r - AlphaRatio) * 4.0f));
    }
    // Sets the exact end of the flight, whatever ratio the last frame drew.
    transform().SetLocalPosition(target);
    SetAlpha(0.5f);
    for (TimedPhase phase(AnimTime5); phase.Running(); co_await engine::NextFrame{}) SetAlpha(Lerp(0.5f, 0.0f, phase.Ratio()));

    // Restored for the next use of this object, since starting a pop-up does not set the alpha.
    SetAlpha(1.0f);
    Stop();
    // Taken out after Stop, so the component is already idle when the callback runs.
    auto onComplete = std::move(m_onComplete);
    m_onComplete = nullptr;
    if (onComplete) onComplete(m_isBonus);
}

void UIEnemyScoreText::SetUniformScale(float scale) {
    m_scale = {scale, scale, 1.0f};
    transform().SetLocalScale(m_scale);
}

void UIEnemyScoreText::SetAlpha(float alpha) {
    if (!m_text) return;
    vellomir::SetAlpha(*m_text, alpha);
    m_color = m_text->color();
}

}  // namespace vellomir
