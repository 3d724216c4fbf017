/*
 * Keeps the orbit as an angle and a radius: SetData supplies the speed and smallest radius, Start
 * has EnemyUtil set up the orbit, and Update advances it.
 */
#include "game/enemy/EnemyMoveArc.h"

#include <cmath>

#include "game/enemy/EnemyUtil.h"

namespace vellomir {

void EnemyMoveArc::SetData(const EnemyModel& model) {
    EnemyBase::SetData(model);
    m_speed = static_cast<float>(model.Speed);
    m_minDistance = GetParamFloat(model, 0);
}

void EnemyMoveArc::Start() {
    EnemyBase::Start();
    EnemyUtil::InitArc(transform(), m_center, m_speed, m_distance, m_maxDistance, m_distanceAngle, m_angle, m_angleSpeed);
}

void EnemyMoveArc::Update() {
    if (m_isPreDeath) return;
    EnemyBase::Update();
    EnemyUtil::UpdateArc(m_isAction, transform(), m_angleSpeed, m_minDistance, m_maxDistance, m_distanceAngle,
                         m_distance, m_angle);
    // The sideways offset from the centre: at radius 3 it is 3 for angle 0 and -3 for angle pi.
    m_moveX = std::cos(m_angle) * m_distance;
}

}  // namespace vellomir
