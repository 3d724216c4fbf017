/*
 * Feeds the row's speeds to EnemyUtil, which sets up the wave in Start and advances it in Update,
 * m_moveX included.
 */
#include "game/enemy/EnemyMoveCurve.h"

#include <glm/gtc/constants.hpp>

#include "game/enemy/EnemyUtil.h"

namespace vellomir {

void EnemyMoveCurve::SetData(const EnemyModel& model) {
    EnemyBase::SetData(model);
    m_speed = static_cast<float>(model.Speed);
    m_curveSpeed = GetParamFloat(model, 0);
    // Param 0 counts hundredths of a degree: 300 becomes 3 degrees, about 0.052 radians.
    m_curveSpeedRad = m_curveSpeed / 100.0f * glm::pi<float>() / 180.0f;
}

void EnemyMoveCurve::Start() {
    EnemyBase::Start();
    EnemyUtil::InitCurve(transform(), m_speed, m_curveSpeed, m_horizontal, m_curveDistance, m_angle, m_vec,
                         m_curveSpeedRad);
}

void EnemyMoveCurve::Update() {
    if (m_isPreDeath) return;
    EnemyBase::Update();
    EnemyUtil::UpdateCurve(m_isAction, transform(), m_curveSpeedRad, m_curveDistance, m_horizontal, m_angle, m_vec,
                           m_moveX);
}

}  // namespace vellomir
