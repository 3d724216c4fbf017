/*
 * Picks a colour by testing the thresholds from the highest down, so each blend's share stays
 * within 0 to 1.
 */
#include "game/ui_anim/RatioColor.h"

#include <glm/glm.hpp>

namespace vellomir {

engine::Color ColorByRatio(float ratio, engine::Color full, engine::Color warning, engine::Color alarm) {
    constexpr float GREEN = RatioColors::GREEN_END_RATIO;
    constexpr float YELLOW = RatioColors::YELLOW_END_RATIO;
    constexpr float RED = RatioColors::RED_END_RATIO;
    if (ratio >= GREEN) return full;
    // A ratio of 0.4 gives (0.4 - 0.3) / 0.2, an even mix.
    if (ratio >= YELLOW) return glm::mix(warning, full, (ratio - YELLOW) / (GREEN - YELLOW));
    if (ratio >= RED) return glm::mix(alarm, warning, (ratio - RED) / (YELLOW - RED));
    return alarm;
}

}  // namespace vellomir
