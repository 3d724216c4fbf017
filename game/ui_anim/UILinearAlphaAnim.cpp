/*
 * Advances a looping clock every frame and passes the blended alpha to ApplyAlpha; m_totalTime is
 * a divisor, so keep it above zero.
 */
#include "game/ui_anim/UILinearAlphaAnim.h"

#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "game/ui_anim/LoopTime.h"

namespace vellomir {

void UILinearAlphaAnim::Update() {
    AdvanceWrapped(m_animTime, engine::Time::deltaTime(), m_totalTime);
    ApplyAlpha(glm::mix(m_startAlpha, m_endAlpha, m_animTime / m_totalTime));
}

}  // namespace vellomir
