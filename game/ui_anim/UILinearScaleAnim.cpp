/*
 * Turns a looping clock into one blended factor for all three axes; going from 1 to 2 over 4 s,
 * the scale at 1 s is 1.25.
 */
#include "game/ui_anim/UILinearScaleAnim.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ui_anim/LoopTime.h"

namespace vellomir {

void UILinearScaleAnim::Update() {
    AdvanceWrapped(m_animTime, engine::Time::deltaTime(), m_totalTime);
    m_scale = glm::vec3(glm::mix(m_startScale, m_endScale, m_animTime / m_totalTime));
    transform().SetLocalScale(m_scale);
}

}  // namespace vellomir
