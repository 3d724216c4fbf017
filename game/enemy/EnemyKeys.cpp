/*
 * Builds template keys and looks ids up in two short fixed tables.
 */
#include "game/enemy/EnemyKeys.h"

#include <algorithm>
#include <cstdio>

namespace vellomir {

namespace {
constexpr std::array BOSS_IDS{3002, 101001, 104004, 501001};
constexpr std::array NO_BATTERY_IDS{4002, 4003, 4004, 4005, 101012, 101025, 101038, 101050};
}  // namespace

std::string EnemyKey(int id, bool hasBattery) {
    char key[32];
    // The zeros pad but never cut: 1002 with a battery gives "Enemy001002_b", while a seven-digit
    // id keeps all its digits.
    std::snprintf(key, sizeof key, "Enemy%06d%s", id, hasBattery ? "_b" : "");
    return key;
}

bool IsBossId(int id) { return std::find(BOSS_IDS.begin(), BOSS_IDS.end(), id) != BOSS_IDS.end(); }
bool IsNoBatteryId(int id) { return std::find(NO_BATTERY_IDS.begin(), NO_BATTERY_IDS.end(), id) != NO_BATTERY_IDS.end(); }

}  // namespace vellomir
