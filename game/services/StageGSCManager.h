#pragma once
// StageGSCManager: decides, at the moments the stage controller and the shop tell it, which
// leaderboards and achievements a run reports to the games service (GSCManager). It reads the run's
// figures through a source the stage controller gives it at set-up, and keeps the run's start and
// the moment it passed stage 50 by the game clock: real time in the window as the device's clock
// would give it, and the played time of a headless session (where the device's clock would time
// the computer's speed instead).
#include <chrono>
#include <functional>

#include "game/base/Singleton.h"

namespace vellomir {

class StageGSCManager : public Singleton<StageGSCManager> {
public:
    enum class ItemOpenType { Light = 0, Bomb = 1, Battery = 2, Laser = 3 };

    // The stage controller's values of the run now.
    struct RunFigures {
        int stageNo = 1;    // the current stage number
        int maxCombo = 0;   // the run's best combo
        int killCount = 0;  // ghosts defeated
        int bonusCount = 0; // bonus rounds
    };
    using RunSource = std::function<RunFigures()>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    void SetRunSource(RunSource source) { m_runSource = std::move(source); }
    // The game clock by default; tests set their own.
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    // A run starts (start button): both times are now.
    void StartLeaderBoard();
    // Play moved on to the next stage: reaching stage 51 marks the time stage 50 was passed.
    void CheckLeaderBoard();
    // The run ended with this score: score, time to pass stage 50 (when it did), best combo, kills
    // and bonus count go to their boards.
    void EndLeaderBoard(int score);
    // Every stage threshold passed, highest first, and always Welcome last.
    void AchievementStageClear();
    // Every combo tier reached, highest first.
    void AchievementCombo();
    // Only the highest light-damage tier the saved level reached (after a damage purchase).
    void AchievementDamage();
    // After buying the wide light (Light) or the laser (Laser); the others report nothing.
    void AchievementItemOpen(ItemOpenType type);

private:
    RunFigures Figures() const;
    std::chrono::system_clock::time_point Now() const;

    std::chrono::system_clock::time_point m_startTime;
    std::chrono::system_clock::time_point m_stage50ClearTime;
    RunSource m_runSource;
    Clock m_clock;
};

}  // namespace vellomir
