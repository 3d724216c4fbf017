// The light's pictures: the hit-light marks ("Textures/Hit/HitLight" and its variants) and the dress
// patterns ("Textures/Light/01" to "62") that the spot light projects.
#pragma once

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Jobs.h"

namespace assetgen {

inline constexpr int HIT_LIGHT_SIZE = 256;
inline constexpr int PATTERN_SIZE = 256;
inline constexpr int DRESS_PATTERN_FIRST = 1;  // dress 0 wears no pattern
inline constexpr int DRESS_PATTERN_LAST = 62;

Canvas PaintDressPattern(int dressNo);
void AddLightPictures(Jobs& jobs);

}  // namespace assetgen
