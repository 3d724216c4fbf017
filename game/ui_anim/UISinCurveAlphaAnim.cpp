/*
 * Drives the alpha by half a sine wave per period. REDUCE_FLASHING is read every frame, so
 * switching it changes the period and the lower bound on a running animation.
 */
#include "game/ui_anim/UISinCurveAlphaAnim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "engine/core/math/Trig.h"
#include "game/ui_anim/LoopTime.h"
#include "game/ui_anim/ReduceFlashing.h"

namespace vellomir {

void UISinCurveAlphaAnim::Update() {
    const bool gentle = REDUCE_FLASHING.Get();
    const float total = gentle ? m_totalTime * GENTLE_SLOWDOWN : m_totalTime;
    // The floor is only ever raised: an m_minAlpha above the gentle share of m_maxAlpha stays.
    const float low = gentle ? std::max(m_minAlpha, GENTLE_MIN_ALPHA * m_maxAlpha) : m_minAlpha;
    AdvanceWrapped(m_animTime, engine::Time::deltaTime(), total);
    // The angle runs from 0 to pi: a quarter through the period k is about 0.71, halfway it is 1.
    const float k = std::fabs(engine::math::Sin(std::numbers::pi_v<float> * m_animTime / total));
    ApplyAlpha(m_inverse ? glm::mix(m_maxAlpha, low, k) : glm::mix(low, m_maxAlpha, k));
}

}  // namespace vellomir
