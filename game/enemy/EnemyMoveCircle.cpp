/*
 * Holds the orbit as centre, radius and angle, set up in Start and advanced by EnemyUtil in
 * Update.
 */
#include "game/enemy/EnemyMoveCircle.h"

#include <cmath>

#include "game/enemy/EnemyUtil.h"

namespace vellomir {

void EnemyMoveCircle::SetData(const EnemyModel& model) {
    EnemyBase::SetData(model);
    m_speed = static_cast<float>(model.Speed);
}

void EnemyMoveCircle::Start() {
    EnemyBase::Start();
    // m_center must be final by now; EnemyFamilyChild sets it just before calling this Start.
    EnemyUtil::InitCircle(transform().localPosition(), m_center, m_speed, m_distance, m_angle, m_angleSpeed);
}

void EnemyMoveCircle::Update() {
    if (m_isPreDeath) return;
    EnemyBase::Update();
    EnemyUtil::UpdateCircle(m_isAction, m_angleSpeed, m_distance, m_angle, transform());
    m_moveX = std::cos(m_angle) * m_distance;
}

}  // namespace vellomir
