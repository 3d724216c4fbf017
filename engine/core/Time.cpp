/*
 * Moves the game clock on by one frame, or puts it back to its start.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(double deltaSeconds) {
    // Frame 1 begins at time 0, so its delta is not added.
    if (s_frameCount > 0) s_time += deltaSeconds;
    s_deltaTime = static_cast<float>(deltaSeconds);
    ++s_frameCount;
    ++s_frameSerial;
}

void Time::Reset() {
    s_time = 0.0;
    s_deltaTime = 0.0f;
    s_frameCount = 0;
    s_targetFrameRate = -1;
}

}  // namespace engine
