/*
 * Runs a clock over a rise and a fall, 2 * m_totalTime in all, and folds it with PingPong01.
 * m_inverse only moves the starting phase to the peak.
 */
#include "game/ui_anim/UIPingPongAlphaAnim.h"

#include "engine/core/Time.h"
#include "game/ui_anim/LoopTime.h"

namespace vellomir {

void UIPingPongAlphaAnim::Start() {
    FindTargets();
    m_animTime = m_inverse ? m_totalTime : 0.0f;
}

void UIPingPongAlphaAnim::Update() {
    AdvanceWrapped(m_animTime, engine::Time::deltaTime(), m_totalTime * 2.0f);
    ApplyAlpha(PingPong01(m_animTime / m_totalTime));
}

}  // namespace vellomir
