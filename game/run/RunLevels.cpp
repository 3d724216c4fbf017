/*
 * Joins the saved upgrade levels with the stage tuning data and passes both to the formulas,
 * keeping nothing between calls. Both managers are used without a null check, so they must exist
 * before a run asks.
 */
#include "game/run/RunLevels.h"

#include "game/save/SaveDataManager.h"
#include "game/tuning/LevelFormulas.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

int RunLevels::AttackDamage(bool isWide, bool isLaser, bool isBonus) {
    // The namespace prefix picks the free function; without it the name would find this member
    // instead.
    return vellomir::AttackDamage(StageParamManager::I()->m_data, SaveDataManager::I()->lightDamageLevel(), isWide, isLaser,
                                  isBonus);
}

float RunLevels::LightSizeTime() {
    return vellomir::LightSizeTime(StageParamManager::I()->m_data, SaveDataManager::I()->lightSizeLevel());
}

float RunLevels::LaserTime() { return vellomir::LaserTime(StageParamManager::I()->m_data, SaveDataManager::I()->laserSizeLevel()); }

// Level 0 means the item is not owned yet; level 1 is enough to have it.
bool RunLevels::HasWideItem() { return SaveDataManager::I()->lightSizeLevel() > 0; }
bool RunLevels::HasLaserItem() { return SaveDataManager::I()->laserSizeLevel() > 0; }
float RunLevels::MoveLightRatio() { return StageParamManager::I()->m_data.MOVE_LIGHT_RATIO; }

}  // namespace vellomir
