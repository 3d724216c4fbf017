#pragma once
// KillScore: what one kill scores. The combo ratio eases out from 1 at no chain to 5 at a shown
// combo of 200 and stays there; a bonus doubles the result.
#include <cstdint>

namespace vellomir {

// The score ratio at a shown combo (combo - 1).
float ComboRatio(int dispCombo);
// The points a kill worth `score` gains at a shown combo, in a bonus or not.
// 64-bit: a high-level ghost is worth enough for the product with the ratio to pass 32 bits.
std::int64_t KillScore(int score, int dispCombo, bool isBonus);

}  // namespace vellomir
