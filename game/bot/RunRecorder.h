#pragma once
// RunRecorder: watches the screen after every frame, as a player keeps score: it times each run from
// the moment its pause button comes up until it goes, and once the result screen is complete (the end
// button shows) it reads the run's figures there, and the stars off the dress button's badge. It only
// reads.
#include <cstdint>
#include <optional>
#include <vector>

namespace vellomir {

struct RunSummary {
    std::int64_t score = 0;
    int kills = 0;
    int maxCombo = 0;  // as the result shows it
    int bonusCount = 0;
    int stage = 0;     // the stage the run reached
    float playTime = 0.0f;
    std::int64_t gold = 0;  // the player's gold after the payout
    int stars = 0;          // the player's stars after the run
    // The upgrade levels the run was played with.
    int damageLevel = 0;
    int wideLevel = 0;
    int laserLevel = 0;
};

class RunRecorder {
public:
    // Call once after each frame.
    void Observe();
    const std::vector<RunSummary>& runs() const { return m_runs; }

private:
    bool m_wasRun = false;
    float m_runStart = 0.0f;          // the game clock when the run's pause button came up
    std::optional<float> m_playTime;  // a run has ended; its result is awaited
    std::vector<RunSummary> m_runs;
};

}  // namespace vellomir
