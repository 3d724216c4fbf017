#pragma once
// Time: the game clock as the runtime advances it. Read anywhere; only the runtime writes.
#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds since the application started, at the start of this frame.
    static float time() { return static_cast<float>(s_time); }
    static double timeAsDouble() { return s_time; }
    // Duration of the previous frame in seconds (exactly 1/60 headless).
    static float deltaTime() { return s_deltaTime; }
    // The physics step (1/50 s).
    static float fixedDeltaTime() { return FIXED_STEP; }
    // Frames begun since start; the first frame is 1.
    static std::uint64_t frameCount() { return s_frameCount; }
    // Frames begun since the process started, never reset: the key of a once-a-frame cache, which
    // must not take a new world's frame 1 for an old one's.
    static std::uint64_t frameSerial() { return s_frameSerial; }
    // What the game asked for (the window backend paces to it; headless ignores it).
    static int targetFrameRate() { return s_targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { s_targetFrameRate = framesPerSecond; }

    static constexpr float FIXED_STEP = 1.0f / 50.0f;

    // Runtime only: begin a frame that lasted deltaSeconds.
    static void BeginFrame(double deltaSeconds);
    // Runtime and tests only: back to the state at start.
    static void Reset();

private:
    static inline double s_time = 0.0;
    static inline float s_deltaTime = 0.0f;
    static inline std::uint64_t s_frameCount = 0;
    static inline std::uint64_t s_frameSerial = 0;
    static inline int s_targetFrameRate = -1;
};

}  // namespace engine
