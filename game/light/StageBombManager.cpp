/*
 * Feeds the stage parameters and the saved bomb level to BombDamage; both managers must exist by
 * then.
 */
#include "game/light/StageBombManager.h"

#include "game/save/SaveDataManager.h"
#include "game/tuning/LevelFormulas.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

int StageBombManager::BOMB_DAMAGE() const {
    return BombDamage(StageParamManager::I()->m_data, SaveDataManager::I()->bombDamageLevel());
}

}  // namespace vellomir
