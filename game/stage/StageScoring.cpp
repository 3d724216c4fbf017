// StageManager: score, combo, time and bonus, and the delayed music pitch of a bonus.
#include <algorithm>

#include "engine/core/Saturating.h"
#include "game/hud/StageUIManager.h"
#include "game/light/StageLightManager.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundManager.h"
#include "game/tuning/KillScore.h"
#include "game/stage/StageManager.h"
#include "game/tuning/StageParamManager.h"
#include "game/tutorial/TutorialManager.h"

namespace vellomir {

// May fall below zero or rise above the limit: with a limit of 20, a game time of 25 gives -5, and
// a game time of -2, possible after a bonus start, gives 22.
float StageManager::LimitTime() const { return StageParamManager::I()->m_data.LIMIT_TIME - m_gameTime; }

float StageManager::LimitTimeRatio() const { return std::clamp(LimitTimeRatioOrg(), 0.0f, 1.0f); }

// Unclamped, so those two cases give -0.25 and 1.1, which LimitTimeRatio turns into 0 and 1.
float StageManager::LimitTimeRatioOrg() const { return LimitTime() / StageParamManager::I()->m_data.LIMIT_TIME; }

void StageManager::AddScore(int score, glm::vec3 pos) {
    const std::int64_t gained = KillScore(score, dispCombo(), m_run.m_isBonus);
    // Points made in a bonus are collected apart and join m_score only in EndBonusTime.
    std::int64_t& total = m_run.m_isBonus ? m_bonusScore : m_score;
    total = engine::SaturatingAdd(total, gained);

    // The display catches up with the running totals when the flying score arrives.
    engine::Ref<StageManager> self(this);
    // The callback reads the total when it runs, not when the kill happened, so with several
    // scores in flight each arrival shows the newest total.
    StageUIManager::I()->ShowEnemyScore(gained, pos, [self](bool isBonusScore) {
        if (!self) return;
        if (isBonusScore) StageUIManager::I()->UpdateBonusScore(self->m_bonusScore, false);
        else StageUIManager::I()->UpdateScore(self->m_score, false);
    });
    ++m_enemyCount;
}

void StageManager::AddCombo(glm::vec3 pos) {
    ++m_combo;
    m_maxCombo = std::max(m_maxCombo, m_combo);
    // Every kill restarts the full chain time; COMBO_TIME is in tenths of a second.
    if (m_combo >= 1) m_comboTimer = StageParamManager::COMBO_TIME / 10.0f;
    // The first kill of a chain shows nothing, because the shown combo is one less than the count.
    // From the second kill on, a running bonus is lengthened too.
    if (m_combo >= 2) {
        StageUIManager::I()->ShowCombo(dispCombo(), pos);
        if (m_run.m_isBonus) m_bonusTimer += StageParamManager::BONUS_TIME_RECOVER;
    }
}

// A lapsed chain passes false, which keeps the longest chain for the records.
void StageManager::ResetCombo(bool isMaxReset) {
    m_comboTimer = 0.0f;
    m_combo = 0;
    StageUIManager::I()->ShowCombo(0, glm::vec3(0.0f));
    if (isMaxReset) m_maxCombo = 0;
}

void StageManager::UpdateComboTimer(float dt) {
    // A timer at zero means no chain is running, so a lapse resets the combo once and not on every
    // frame.
    if (m_comboTimer <= 0.0f) return;
    m_comboTimer -= dt;
    if (m_comboTimer <= 0.0f) ResetCombo(false);
}

void StageManager::AddBonus() {
    if (!TutorialManager::IsTutorialClear(TutorialId::Attack) || m_run.m_isBonus) return;
    // The gain is BONUS_TIME_ADD x (1 + shown combo x BONUS_TIME_ADD_RATIO). m_bonusTimer fills up
    // here towards BONUS_TIME and, once the bonus runs, counts down as its remaining time.
    m_bonusTimer += StageParamManager::BONUS_TIME_ADD +
                    static_cast<float>(dispCombo()) * StageParamManager::BONUS_TIME_ADD *
                        StageParamManager::BONUS_TIME_ADD_RATIO;
    if (m_bonusTimer >= StageParamManager::BONUS_TIME) StartBonusTime();
    StageUIManager::I()->UpdateBonusGauge(std::clamp(m_bonusTimer / StageParamManager::BONUS_TIME, 0.0f, 1.0f));
}

void StageManager::StartBonusTime() {
    // Drops whatever the last gain added beyond the full gauge, so a bonus starts with exactly
    // BONUS_TIME.
    m_bonusTimer = StageParamManager::BONUS_TIME;
    StageUIManager& hud = *StageUIManager::I();
    hud.StartBonus();
    StageLightManager::I()->SetBonus();

    float addTime = StageParamManager::I()->m_data.STAGE_CLEAR_ADD_TIME_NORMAL / 100.0f;
    // Time is given back by lowering the elapsed time: the default 400 hundredths add 4 seconds to
    // LimitTime.
    m_gameTime -= addTime;
    hud.StartAddTimeAnim(addTime, m_addTimePos, nullptr);

    hud.ShowBonusStart(true);
    m_bonusScore = 0;
    ++m_bonusCount;
    hud.ShowScore(true);
    hud.UpdateBonusScore(0, true);

    m_run.m_isBonus = true;
    SoundManager::I()->PlaySe(SeId::Bonus, SaveDataManager::I()->seOnOff() == 1, -1, false, 1.0f);

    // A pitch change still waiting from an earlier bonus is stopped first, so two routines cannot
    // both restart the music.
    StopRoutine(m_delayBgmPitch);
    m_delayBgmPitch = StartRoutine(DelayBgmPitch());
}

// Silence for half a second, then the stage music again at twice its normal pitch.
engine::Routine StageManager::DelayBgmPitch() {
    SoundManager::I()->StopBgm();
    co_await engine::Seconds{0.5f};
    SoundManager::I()->SetBgmPitch(m_bgmPitch * 2.0f);
    PlayStageBgm();
}

void StageManager::PlayStageBgm() {
    SoundManager::I()->PlayBgm(BgmId::Stage, SaveDataManager::I()->bgmOnOff() == 1, 1.0f);
}

void StageManager::UpdateBonusTimer(float dt) {
    m_bonusTimer -= dt;
    if (m_bonusTimer <= 0.0f) EndBonusTime();
    // When the bonus has just ended, EndBonusTime has set the timer to 0 and the gauge is drawn
    // empty.
    StageUIManager::I()->UpdateBonusGauge(std::clamp(m_bonusTimer / StageParamManager::BONUS_TIME, 0.0f, 1.0f));
}

void StageManager::EndBonusTime() {
    m_bonusTimer = 0.0f;
    m_run.m_isBonus = false;
    // The bonus points are added here and handed to the display below before m_bonusScore is
    // cleared.
    m_score = engine::SaturatingAdd(m_score, m_bonusScore);
    engine::Ref<StageManager> self(this);
    StageUIManager::I()->EndBonus(m_bonusScore, [self] {
        if (self) StageUIManager::I()->UpdateScore(self->m_score, false);
    });
    m_bonusScore = 0;
    StageLightManager::I()->ResetBonus();
    SoundManager::I()->SetBgmPitch(m_bgmPitch);
    PlayStageBgm();
}

void StageManager::ShowBonusEffect(glm::vec3 pos) {
    if (!m_run.m_isBonus) return;
    StageUIManager& hud = *StageUIManager::I();
    hud.SetComboEffect(false, pos);
    hud.SetComboEffect(true, pos);
}

// Leaves the combo and its maximum alone; those belong to ResetCombo.
void StageManager::ResetScore() {
    m_bonusCount = 0;
    m_enemyCount = 0;
    m_score = 0;
    m_bonusScore = 0;
    StageUIManager& hud = *StageUIManager::I();
    hud.UpdateScore(0, true);
    hud.ShowScore(false);
}

}  // namespace vellomir
