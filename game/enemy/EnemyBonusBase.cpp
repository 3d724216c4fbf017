#include "game/enemy/EnemyBonusBase.h"

#include "game/enemy/StageEnemyManager.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

void EnemyBonusBase::SetData(const EnemyModel& model) {
    EnemyBase::SetData(model);
    m_speed = static_cast<float>(model.Speed);
}

void EnemyBonusBase::SetStartPos() { transform().SetLocalPosition(StartPos); }

void EnemyBonusBase::Start() {
    EnemyBase::Start();
    updateRandVec();
}

void EnemyBonusBase::Update() {
    if (m_isPreDeath) return;
    EnemyBase::Update();
    UpdateMove();
    m_moveX = m_vec.x;
    if (transform().localPosition().x > EndPosX) StageEnemyManager::I()->Escape(this);
}

void EnemyBonusBase::StartDamage() {
    EnemyBase::StartDamage();
    SetVecStartDamage();
}

void EnemyBonusBase::EndDamage() {
    EnemyBase::EndDamage();
    SetVecEndDamage();
}

void EnemyBonusBase::updateRandVec() {
    m_vec = m_orgVec = glm::vec3(1.0f, 0.0f, 0.0f) * m_speed / StageParamManager::ENEMY_SPEED_RATIO;
}

void EnemyBonusBase::UpdateMove() {
    if (m_isAction) transform().SetLocalPosition(transform().localPosition() + m_vec);
}

void EnemyBonusBase::SetVecStartDamage() { m_vec *= m_damageSpeed; }
void EnemyBonusBase::SetVecEndDamage() { m_vec = m_orgVec; }

}  // namespace vellomir
