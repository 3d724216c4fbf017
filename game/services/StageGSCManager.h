#pragma once
// StageGSCManager: decides which leaderboards and achievements a run reports. The games service has
// no reports on the desktop yet, so for now these are the run's hooks and report nothing.
#include "game/base/Singleton.h"

namespace vellomir {

class StageGSCManager : public Singleton<StageGSCManager> {
public:
    // A run starts (start button).
    void StartLeaderBoard() {}
    // Play moved on to the next stage.
    void CheckLeaderBoard() {}
    // A run ended with this score.
    void EndLeaderBoard(int score) { (void)score; }
    void AchievementStageClear() {}
    void AchievementCombo() {}
};

}  // namespace vellomir
