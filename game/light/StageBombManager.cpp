#include "game/light/StageBombManager.h"

#include "game/save/SaveDataManager.h"
#include "game/stage/LevelFormulas.h"
#include "game/stage/StageParamManager.h"

namespace vellomir {

int StageBombManager::BOMB_DAMAGE() const {
    return BombDamage(StageParamManager::I()->m_data, SaveDataManager::I()->bombDamageLevel());
}

}  // namespace vellomir
