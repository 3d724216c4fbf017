/*
 * Swaps the mover's random heading for a fixed run to the right and reports the escape past the
 * far edge.
 */
#include "game/enemy/EnemyBonusBase.h"

#include "game/enemy/StageEnemyManager.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

void EnemyBonusBase::SetStartPos() { transform().SetLocalPosition(StartPos); }

void EnemyBonusBase::Update() {
    // Without this a dying ghost could drift over the edge and be reported as escaped too.
    if (m_isPreDeath) return;
    SlowingMover::Update();
    if (transform().localPosition().x > EndPosX) StageEnemyManager::I()->Escape(this);
}

void EnemyBonusBase::updateRandVec() {
    m_vec = m_orgVec = glm::vec3(1.0f, 0.0f, 0.0f) * m_speed / StageParamManager::ENEMY_SPEED_RATIO;
}

void EnemyBonusBase::UpdateMove() {
    if (m_isAction) transform().SetLocalPosition(transform().localPosition() + m_vec);
}

}  // namespace vellomir
