#pragma once
// KillScore: what one kill scores. The combo ratio eases out from 1 at no chain to 5 at a shown
// combo of 200 and stays there; a bonus doubles the result.
namespace vellomir {

// The score ratio at a shown combo (combo - 1).
float ComboRatio(int dispCombo);
// The points a kill worth `score` gains at a shown combo, in a bonus or not.
int KillScore(int score, int dispCombo, bool isBonus);

}  // namespace vellomir
