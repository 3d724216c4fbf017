/*
 * Moves a ghost by a step vector: m_vec is the step in use and m_orgVec the full-speed one. Light
 * scales m_vec alone, so EndDamage can restore it by copying m_orgVec.
 */
#include "game/enemy/EnemyMove.h"

#include "game/enemy/EnemyUtil.h"

namespace vellomir {

void EnemyMove::SetData(const EnemyModel& model) {
    EnemyBase::SetData(model);
    m_speed = static_cast<float>(model.Speed);
}

void EnemyMove::Start() {
    EnemyBase::Start();
    updateRandVec();
}

void EnemyMove::Update() {
    if (m_isPreDeath) return;
    EnemyBase::Update();
    UpdateMove();
    m_moveX = m_vec.x;
}

void EnemyMove::StartDamage() {
    EnemyBase::StartDamage();
    SetVecStartDamage();
}

void EnemyMove::EndDamage() {
    EnemyBase::EndDamage();
    SetVecEndDamage();
}

// The step is drawn from m_speed, so SetData has to come before Start. EnemyDivisionChild empties
// this method to keep the step SetVec gave it.
void EnemyMove::updateRandVec() { m_vec = m_orgVec = EnemyUtil::GetMoveRandVec(m_speed); }
void EnemyMove::UpdateMove() { EnemyUtil::UpdateMove(m_isAction, transform(), m_vec, m_orgVec); }
void EnemyMove::SetVecStartDamage() { m_vec *= m_damageSpeed; }
void EnemyMove::SetVecEndDamage() { m_vec = m_orgVec; }

}  // namespace vellomir
