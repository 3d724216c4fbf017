#pragma once
// The colour of a remaining-time ratio: full at 0.5 and above, shading to the warning colour at 0.3
// and to the alarm colour at 0.1, the alarm colour below. The battery and the time-coloured frame share it.
#include "engine/render/Color.h"

namespace vellomir {

struct RatioColors {
    static constexpr float GREEN_END_RATIO = 0.5f;
    static constexpr float YELLOW_END_RATIO = 0.3f;
    static constexpr float RED_END_RATIO = 0.1f;
};

engine::Color ColorByRatio(float ratio, engine::Color full, engine::Color warning, engine::Color alarm);

}  // namespace vellomir
