#include "game/ui_anim/UISinCurveAlphaAnim.h"

#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "game/ui_anim/LoopTime.h"

namespace vellomir {

void UISinCurveAlphaAnim::Update() {
    AdvanceWrapped(m_animTime, engine::Time::deltaTime(), m_totalTime);
    const float k = std::fabs(std::sin(std::numbers::pi_v<float> * m_animTime / m_totalTime));
    ApplyAlpha(m_inverse ? glm::mix(m_maxAlpha, m_minAlpha, k) : glm::mix(m_minAlpha, m_maxAlpha, k));
}

}  // namespace vellomir
