/*
 * Builds each run's summary in three steps by comparing the stage's phase with the one seen a
 * frame earlier. Upgrade levels are taken as play starts, the result values as it ends, and gold
 * and stars once the end button shows; only then does the run join the list.
 */
#include "game/bot/RunRecorder.h"

#include "game/bot/ScreenReading.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"

namespace vellomir {

void RunRecorder::Observe() {
    using PHASE = StageManager::PHASE;
    int phase = StageManager::IsValid() ? static_cast<int>(StageManager::I()->phase()) : 0;
    const bool isEnd = phase == static_cast<int>(PHASE::END);
    // A pause counts as play, so resuming does not take the levels again, and a run ended from the
    // pause is still recorded.
    const bool wasPlay = m_lastPhase == static_cast<int>(PHASE::PLAY) || m_lastPhase == static_cast<int>(PHASE::PAUSE);
    if (phase == static_cast<int>(PHASE::PLAY) && !wasPlay) {
        SaveDataManager& save = *SaveDataManager::I();
        m_start.damageLevel = save.lightDamageLevel();
        m_start.wideLevel = save.lightSizeLevel();
        m_start.laserLevel = save.laserSizeLevel();
    }
    if (isEnd && wasPlay) {
        const StageManager& stage = *StageManager::I();
        m_pending = m_start;
        m_pending->score = stage.score();
        m_pending->kills = stage.EnemyCount();
        m_pending->maxCombo = stage.dispMaxCombo();
        m_pending->bonusCount = stage.BonusCount();
        m_pending->stage = stage.NowStageNo();
        m_pending->playTime = stage.playTime();
    }
    const bool isResultMenu = phase == static_cast<int>(PHASE::RESULT_END) || phase == static_cast<int>(PHASE::END);
    if (m_pending && isResultMenu && FindShownButton("EndButton")) {
        m_pending->gold = SaveDataManager::I()->gold();
        m_pending->stars = SaveDataManager::I()->starNum();
        m_runs.push_back(*m_pending);
        // Clearing it keeps the following frames of the result menu from adding the same run
        // again.
        m_pending.reset();
    }
    m_lastPhase = phase;
}

}  // namespace vellomir
