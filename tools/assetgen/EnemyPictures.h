// Writes every enemy picture: per key the resting picture, the kind's extra pictures and the death
// animation frames; per id a collection picture without the battery.
#pragma once

#include "tools/assetgen/Jobs.h"

namespace assetgen {

inline constexpr int DEATH_FRAME_COUNT = 6;

void AddEnemyPictures(Jobs& jobs);

}  // namespace assetgen
