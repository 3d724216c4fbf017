/*
 * Sizes the spotlight bomb by the ghost's full hit points, not those left.
 */
#include "game/enemy/EnemyBombBase.h"

#include "game/light/StageLightManager.h"

namespace vellomir {

void EnemyBombBase::PrevDeath() { StageLightManager::I()->CreateSpotlightBomb(m_HPMax); }

}  // namespace vellomir
