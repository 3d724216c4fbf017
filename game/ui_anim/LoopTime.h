#pragma once
// The time rules the looping animators share.
#include <cmath>

namespace vellomir {

// Advances time by dt and wraps it once when it passes period (exactly period is kept: the end value
// shows on that frame).
inline void AdvanceWrapped(float& time, float dt, float period) {
    time += dt;
    if (time > period) time -= period;
}

// Rises from 0 to 1 over 0..1 and falls back over 1..2, repeating.
inline float PingPong01(float t) {
    const float repeated = t - std::floor(t / 2.0f) * 2.0f;
    return 1.0f - std::fabs(repeated - 1.0f);
}

}  // namespace vellomir
