/*
 * Turns the shown combo into a score ratio and applies it to a kill's base score, which itself
 * never passes through the rounded part.
 */
#include "game/tuning/KillScore.h"

#include "game/tuning/StageParamManager.h"

namespace vellomir {

float ComboRatio(int dispCombo) {
    if (dispCombo > StageParamManager::COMBO_CALC_MAX) return StageParamManager::COMBO_RATIO_MAX;
    float t = static_cast<float>(dispCombo) / static_cast<float>(StageParamManager::COMBO_CALC_MAX);
    // Halfway, at a shown combo of 100, t is 0.5 and the curve 0.75, so the ratio is already 4.
    return StageParamManager::COMBO_RATIO_MIN +
           (StageParamManager::COMBO_RATIO_MAX - StageParamManager::COMBO_RATIO_MIN) * t * (2.0f - t);
}

std::int64_t KillScore(int score, int dispCombo, bool isBonus) {
    // Only the extra is worked in float and cut off: 100 points at ratio 4 give 100 + 300.
    const float extra = static_cast<float>(score) * (ComboRatio(dispCombo) - 1.0f);
    const std::int64_t gained = score + static_cast<std::int64_t>(extra);
    return isBonus ? gained * 2 : gained;
}

}  // namespace vellomir
