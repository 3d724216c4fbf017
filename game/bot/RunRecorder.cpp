#include "game/bot/RunRecorder.h"

#include "engine/core/Time.h"
#include "game/bot/ScreenReading.h"

namespace vellomir {

void RunRecorder::Observe() {
    // The game clock is the player's watch: the run's length is what it says between the two moments.
    const bool isRun = IsRunShown();
    if (isRun && !m_wasRun) m_runStart = engine::Time::time();
    if (!isRun && m_wasRun) m_playTime = engine::Time::time() - m_runStart;
    m_wasRun = isRun;
    if (!m_playTime || !FindShownButton("EndButton")) return;
    const std::optional<ResultView> result = ReadResult();
    const std::optional<int> stars = ReadStars();
    if (!result || !stars) return;
    RunSummary run;
    run.score = result->score;
    run.kills = result->kills;
    run.maxCombo = result->maxCombo;
    run.bonusCount = result->bonusCount;
    run.stage = result->stage;
    run.playTime = *m_playTime;
    run.gold = result->gold;
    run.stars = *stars;
    run.damageLevel = result->damageLevel;
    run.wideLevel = result->wideLevel;
    run.laserLevel = result->laserLevel;
    m_runs.push_back(run);
    m_playTime.reset();
}

}  // namespace vellomir
