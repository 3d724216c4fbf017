#pragma once
// Reduce flashing: the player's choice for pictures that flash. With it on, colour cycles crawl and
// turn pastel, blinks become slow, shallow breaths, and the end of a run closes in one smooth zoom.
#include "engine/runtime/Preference.h"

namespace vellomir {

inline const engine::Preference<bool> REDUCE_FLASHING{"Accessibility.ReduceFlashing", false,
                                                      "tame the bonus rainbow, the low-time blink and the end iris to gentle fades"};

// How much slower cycles and blinks run with it on, and how far they stay from dark.
inline constexpr float GENTLE_SLOWDOWN = 6.0f;
inline constexpr float GENTLE_MIN_ALPHA = 0.6f;
inline constexpr float GENTLE_PASTEL = 0.55f;  // share of white mixed into cycling colours

}  // namespace vellomir
