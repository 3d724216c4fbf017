/*
 * Normalizes the diagonal first, so the step's length is m_speed / ENEMY_SPEED_RATIO whichever way
 * it points.
 */
#include "game/enemy/EnemyDivisionChild.h"

#include "game/tuning/StageParamManager.h"

namespace vellomir {

void EnemyDivisionChild::SetVec(glm::vec3 direction) {
    m_vec = glm::normalize(glm::vec3(direction.x, direction.y, 0.0f)) * m_speed / StageParamManager::ENEMY_SPEED_RATIO;
}

}  // namespace vellomir
