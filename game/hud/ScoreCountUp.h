#pragma once
// The count-up the score widgets share: ten frames of equal steps from the value shown toward the
// target (integer steps, truncated toward zero), then the exact target on the eleventh.
#include <cstdint>
#include <functional>

#include "engine/routine/Routine.h"

namespace vellomir {

inline constexpr int SCORE_COUNT_UP_FRAMES = 10;

// warning: nowScore belongs to the routine's owner; the routine dies with it.
engine::Routine ScoreCountUp(std::int64_t& nowScore, std::int64_t targetScore, std::function<void(std::int64_t)> show);

}  // namespace vellomir
