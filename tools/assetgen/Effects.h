// Effect textures: the glow of a lit ghost, the bomb's light and flash, the end-of-run iris, and the
// sparkle and smoke that particles and the HUD use.
#pragma once

#include "tools/assetgen/Jobs.h"

namespace assetgen {

inline constexpr int END_EFFECT_SIZE = 512;

void AddEffectPictures(Jobs& jobs);

}  // namespace assetgen
