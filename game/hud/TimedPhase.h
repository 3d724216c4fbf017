#pragma once
// TimedPhase: the clock of one timed step of a HUD routine. It notes the start time; while the game
// clock is below start + duration the routine applies its rule with Ratio() and waits a frame:
//
//   for (TimedPhase phase(0.2f); phase.Running(); co_await engine::NextFrame{}) Apply(phase.Ratio());
//
// The next phase so starts on the first frame after the last one of this phase.
#include "engine/core/Time.h"

namespace vellomir {

class TimedPhase {
public:
    explicit TimedPhase(float duration) : m_start(engine::Time::time()), m_duration(duration) {}
    bool Running() const { return engine::Time::time() < m_start + m_duration; }
    // (now − start) / duration, not clamped.
    float Ratio() const { return (engine::Time::time() - m_start) / m_duration; }

private:
    float m_start;
    float m_duration;
};

}  // namespace vellomir
