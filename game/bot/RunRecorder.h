#pragma once
// RunRecorder: watches the stage after every frame and keeps a summary of each finished run: the
// upgrade levels when the run starts, the result values when it ends, and the player's gold once the
// payout is done (the end button shows). It only reads.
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
    int m_lastPhase = 0;
    RunSummary m_start;  // the levels of the run under way
    std::optional<RunSummary> m_pending;
    std::vector<RunSummary> m_runs;
};

}  // namespace vellomir
