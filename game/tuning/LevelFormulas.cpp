/*
 * Computes item and damage values from the tuning record and an upgrade level, growing in a
 * straight line from level 1.
 */
#include "game/tuning/LevelFormulas.h"

#include "game/tuning/StageParamManager.h"

namespace vellomir {

int AttackDamage(const StageParamData& data, int lightDamageLevel, bool isWide, bool isLaser, bool isBonus) {
    // With the defaults level 1 gives 10 and level 3 gives 20. Level 0 is not special here and
    // gives 5, so ownership has to be checked by the caller.
    int damage = data.ATTACK_DAMAGE_INIT + data.ATTACK_DAMAGE_LEVELUP_PARAM * (lightDamageLevel - 1);
    float ratio = 1.0f;
    if (isWide) ratio *= StageParamManager::DAMAGE_WIDE_RATIO;
    if (isLaser) ratio *= StageParamManager::DAMAGE_LASER_RATIO;
    if (isWide || isLaser) damage = static_cast<int>(static_cast<float>(damage) * ratio);
    return isBonus ? damage * 2 : damage;
}

float LightSizeTime(const StageParamData& data, int lightSizeLevel) {
    return data.LIGHT_ITEM_ENABLE_TIME + static_cast<float>(lightSizeLevel - 1) * data.LIGHT_SIZE_LEVELUP_PARAM;
}

float LaserTime(const StageParamData& data, int laserSizeLevel) {
    return data.LIGHT_ITEM_ENABLE_TIME + static_cast<float>(laserSizeLevel - 1) * data.LIGHT_SIZE_LEVELUP_PARAM;
}

int BombDamage(const StageParamData& data, int bombDamageLevel) {
    // With the defaults level 1 gives 1,000 and level 3 gives 1,100.
    return (data.BOMB_ITEM_DEFAULT_DAMAGE + data.BOMB_DAMAGE_LEVELUP_PARAM * (bombDamageLevel - 1)) * 10;
}

}  // namespace vellomir
