#pragma once
// LevelFormulas: the values that grow with the saved upgrade levels (level 0: the item is not owned).
// The stage controller and the bomb manager expose them as properties.
#include "game/tuning/StageParamData.h"

namespace vellomir {

// Light damage of one physics step: the damage level's base, times the ratio of each active item
// (truncated), doubled in a bonus.
int AttackDamage(const StageParamData& data, int lightDamageLevel, bool isWide, bool isLaser, bool isBonus);
// Seconds of the wide item and of the laser item (both grow by the same step per level).
float LightSizeTime(const StageParamData& data, int lightSizeLevel);
float LaserTime(const StageParamData& data, int laserSizeLevel);
// Damage of a bomb at a bomb level.
int BombDamage(const StageParamData& data, int bombDamageLevel);

}  // namespace vellomir
