/*
 * Blends between two positions by the sine of a looping clock. k is 0 at both ends of the period
 * and 1 halfway, so the clock's wrap causes no jump in position.
 */
#include "game/ui_anim/UISinCurvePosAnim.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Trig.h"
#include "game/ui_anim/LoopTime.h"

namespace vellomir {

void UISinCurvePosAnim::Update() {
    AdvanceWrapped(m_animTime, engine::Time::deltaTime(), m_totalTime);
    const float k = std::fabs(engine::math::Sin(std::numbers::pi_v<float> * m_animTime / m_totalTime));
    transform().SetLocalPosition(glm::vec3(glm::mix(m_startPos, m_endPos, k), 0.0f));
}

}  // namespace vellomir
