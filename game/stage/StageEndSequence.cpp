// StageManager: the end sequence, the result bookkeeping, the gold payout and the return to the start.
#include <array>
#include <functional>
#include <string_view>

#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "game/app/FadeManager.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/hud/StageUIManager.h"
#include "game/light/StageBombManager.h"
#include "game/light/StageItemManager.h"
#include "game/light/StageLightManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/save/SaveDataManager.h"
#include "game/services/BannerAdsManager.h"
#include "game/services/ReviewManager.h"
#include "game/sound/SoundManager.h"
#include "game/stage/StageBgManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUIManager.h"
#include "game/ui_anim/ReduceFlashing.h"

namespace vellomir {
namespace {

// Starts slowly and ends fast; r runs from 0 to 1. From 1 to 201, r = 0.5 gives 1 + 200 * 0.125 =
// 26, so most of the change falls in the second half.
float EaseInCubic(float from, float to, float r) { return from + (to - from) * r * r * r; }
// The mirror of EaseInCubic: fast first, then settling. From 201 to 1, r = 0.5 gives 201 - 200 *
// 0.875 = 26.
float EaseOutCubic(float from, float to, float r) { return from + (to - from) * (1.0f - (1.0f - r) * (1.0f - r) * (1.0f - r)); }

// The end effect's tiling from `from` to `to` over `duration` seconds of the game clock, ending exactly at `to`.
engine::Routine TweenEndEffect(float from, float to, float duration, float (*curve)(float, float, float)) {
    float start = engine::Time::time();
    // A duration of 0 skips the loop, so the division by duration is not reached and only the end
    // value is set.
    while (engine::Time::time() < start + duration) {
        StageUIManager::I()->UpdateEndEffect(curve(from, to, (engine::Time::time() - start) / duration));
        co_await engine::NextFrame{};
    }
    // The loop stops before the fraction reaches 1, so the exact end value has to be set here.
    StageUIManager::I()->UpdateEndEffect(to);
}

// The stage-clear tutorials, highest first: a result past a stage offers the highest one not yet done.
struct StageClearTutorial {
    // The run must have gone beyond this stage: the test in OnAddGoldComplete is strictly less
    // than.
    int stageNo;
    TutorialId id;
    std::string_view name;
};
// Must stay in descending order of stageNo, because OnAddGoldComplete takes the first entry that
// fits and stops.
constexpr std::array STAGE_CLEAR_TUTORIALS{
    StageClearTutorial{50, TutorialId::Stage50Clear, "Stage50Clear"},
    StageClearTutorial{45, TutorialId::Stage45Clear, "Stage45Clear"},
    StageClearTutorial{38, TutorialId::Stage38Clear, "Stage38Clear"},
    StageClearTutorial{30, TutorialId::Stage30Clear, "Stage30Clear"},
    StageClearTutorial{25, TutorialId::Stage25Clear, "Stage25Clear"},
    StageClearTutorial{20, TutorialId::Stage20Clear, "Stage20Clear"},
    StageClearTutorial{12, TutorialId::Stage12Clear, "Stage12Clear"},
    StageClearTutorial{10, TutorialId::Stage10Clear, "Stage10Clear"},
};

// Calls show(r) each frame with r the elapsed fraction of duration on the game clock, until it is 1.
template <class Show>
engine::Routine Tween(float duration, Show show) {
    const double begin = engine::Time::timeAsDouble();
    // The first call gets exactly 0. The margin of 1e-6 ends the loop when rounding leaves r a
    // hair below 1. show never receives 1 itself, so a caller that needs the end state sets it
    // afterwards.
    for (double r = 0.0; r + 1e-6 < 1.0; r = (engine::Time::timeAsDouble() - begin) / duration) {
        show(static_cast<float>(r));
        co_await engine::NextFrame{};
    }
}

// Channel -1 plays an overlapping one-shot, so End3 does not cut off End2. With the switch off the
// request is still made, at volume 0.
void PlaySe(SeId id) { SoundManager::I()->PlaySe(id, SaveDataManager::I()->seOnOff() == 1, -1, false, 1.0f); }

}  // namespace

// Closes the end effect over the stage, swaps to the result screen behind it and leaves the phase
// at RESULT. The saved records are only read here; ResultBookkeeping raises them later.
engine::Routine StageManager::waitEnd() {
    co_await engine::Seconds{0.5f};
    StageUIManager::I()->ShowEndEffect(true);
    StageUIManager::I()->UpdateEndEffect(1.0f);
    PlaySe(SeId::End2);
    // Both branches reach End3 after 0.6 seconds (0.6, or 0.2 + 0.2 + 0.2) and finish after 0.75,
    // apart from frame rounding. A change to one branch's times needs the same change in the
    // other.
    if (REDUCE_FLASHING.Get()) {
        // The same moments and sounds, one smooth close in place of the pulse and the snap.
        co_await TweenEndEffect(1.0f, 201.0f, 0.6f, EaseInCubic);
        PlaySe(SeId::End3);
        co_await engine::Seconds{0.15f};
    } else {
        co_await TweenEndEffect(1.0f, 10.0f, 0.2f, EaseInCubic);
        co_await TweenEndEffect(10.0f, 5.0f, 0.2f, EaseInCubic);
        co_await engine::Seconds{0.2f};
        PlaySe(SeId::End3);
        co_await TweenEndEffect(5.0f, 201.0f, 0.15f, EaseInCubic);
    }
    StageUIManager::I()->ShowEndEffect(false);
    StageUIManager::I()->ShowResultBack(true);
    // The cameras stay off for as long as the result is up; ReturnToStart switches them on again.
    SetCamerasEnabled(false);
    co_await engine::Seconds{0.2f};

    // Managers are fetched again after every wait: no reference to another object outlives a frame.
    StageLightManager& light = *StageLightManager::I();
    light.ShowDirectionalLight(false);
    light.SetDirectionalLightColor(engine::colors::WHITE);
    light.SetBgDirectionLight(false);
    StageUIManager& hud = *StageUIManager::I();
    hud.ShowResultMenu(true);
    SaveDataManager& save = *SaveDataManager::I();
    // Has to compare before ResultBookkeeping updates the records, or no record would show as new.
    // Equalling a record does not count. The combo shown comes from dispMaxCombo(), while the
    // record test uses m_maxCombo.
    hud.SetResult(m_score, m_enemyCount, dispMaxCombo(), m_bonusCount, m_score > save.maxScore(),
                  m_enemyCount > save.maxEnemyCount(), m_maxCombo > save.maxCombo(), m_bonusCount > save.maxBonusNum());
    hud.SetResultRunLine({NowStageNo(), save.lightDamageLevel(), save.lightSizeLevel(), save.laserSizeLevel()});
    hud.SetComboEffect(false, glm::vec3(0.0f));
    hud.ShowStageUI(false);
    m_run.m_phase = PHASE::RESULT;
}

// Raises the records, then starts the payout of the score as gold. A run with score 0 earns no
// star and no play count, but its kills, combo and bonus rounds can still set records. The Save in
// StartAddGold comes after these changes.
void StageManager::ResultBookkeeping() {
    SaveDataManager& save = *SaveDataManager::I();
    if (m_score >= 1) {
        save.starNum() = engine::SaturatingAdd(save.starNum(), 1);
        save.playCount() = engine::SaturatingAdd(save.playCount(), 1);
    }
    // The record keeps the best score in 32 bits: a higher one is kept as the largest it holds.
    save.maxScore() = std::max(save.maxScore(), engine::SaturatingCast<int>(m_score));
    save.maxEnemyCount() = std::max(save.maxEnemyCount(), m_enemyCount);
    save.maxCombo() = std::max(save.maxCombo(), m_maxCombo);
    save.maxBonusNum() = std::max(save.maxBonusNum(), m_bonusCount);

    StageUIManager::I()->ShowGold(true);
    CheckPresent();
    // The payout can last many frames, so the callback holds a Ref and does nothing if this object
    // has gone by then.
    engine::Ref<StageManager> self(this);
    StartAddGold(m_score, false, [self] { if (self) self->OnAddGoldComplete(); });
    m_run.m_phase = PHASE::RESULT_END;
}

// Runs when the payout is finished: shows the end menu, sets up the collection, then triggers at
// most one tutorial.
void StageManager::OnAddGoldComplete() {
    ShowEndMenu();
    engine::Ref<StageManager> self(this);
    // The callback puts the result screen back after the collection, with the present button only
    // while m_presentGold is above 0.
    MenuManager::I()->SetupCollection([self] {
        if (!self) return;
        MenuUIManager::I()->ShowCollection(false);
        MenuUIManager::I()->ShowEndButtons(true);
        self->m_run.m_phase = PHASE::RESULT_END;
        StageUIManager::I()->ShowResultMenu(true);
        StageUIManager::I()->ShowPresentButton(self->m_presentGold > 0);
    });

    SaveDataManager& save = *SaveDataManager::I();
    TutorialManager& tutorial = *TutorialManager::I();
    // Until SecondEnd is done, the end-of-game lesson takes precedence: the return skips both the
    // stage-clear lessons and the banner.
    if (!TutorialManager::IsTutorialClear(TutorialId::SecondEnd)) {
        tutorial.TriggerCustom(SceneId::Stage, save.userTutorialId() > 3 ? "SecondGameEnd" : "OneGameEnd", nullptr);
        return;
    }
    for (const StageClearTutorial& clear : STAGE_CLEAR_TUTORIALS) {
        // A run that ends on stage 30 has not passed 30, so the first candidate is 25, offered if
        // its id is above the saved tutorial id.
        if (clear.stageNo < m_run.m_nowStageNo && static_cast<int>(clear.id) > save.userTutorialId()) {
            std::function<void()> onClose;
            if (clear.id == TutorialId::Stage10Clear) onClose = [] { ReviewManager::I()->OpenStage10(); };
            tutorial.TriggerCustom(SceneId::Stage, std::string(clear.name), std::move(onClose));
            break;
        }
    }
    BannerAdsManager::I()->RequestBanner();
}

void StageManager::StartAddGold(std::int64_t addGold, bool isPresent, std::function<void()> onComplete) {
    SaveDataManager& save = *SaveDataManager::I();
    std::int64_t oldGold = save.gold();
    StageUIManager::I()->SetGold(oldGold);
    // Saved before the animation, so leaving the scene during it loses nothing.
    save.gold() = engine::SaturatingAdd(save.gold(), addGold);
    save.Save(true);
    // Only one count-up may run at a time, since each writes the same gold display.
    StopRoutine(m_goldAnim);
    // The step per frame is a whole-number division: the remainder is dropped, and a payout
    // smaller than GOLD_ADD_FRAME gives a step of 0.
    m_goldAnim = StartRoutine(updateAddGold(oldGold, addGold / GOLD_ADD_FRAME, addGold, true, isPresent, std::move(onComplete)));
}

// Adds gold without touching the run's score and without a completion callback; otherwise it saves
// first and animates afterwards, as StartAddGold does.
void StageManager::SetShopAdd(std::int64_t addGold) {
    SaveDataManager& save = *SaveDataManager::I();
    std::int64_t oldGold = save.gold();
    save.gold() = engine::SaturatingAdd(save.gold(), addGold);
    save.Save(true);
    StopRoutine(m_goldAnim);
    m_goldAnim = StartRoutine(updateAddGold(oldGold, addGold / GOLD_ADD_FRAME, addGold, false, false, nullptr));
}

// Shifts the flight's end by one GoldAnimEndPosXOnce for each digit after the first. For 1250 the
// loop divides three times (125, 12, 1), so digits is 4 and the shift is three steps. 0 counts as
// one digit.
glm::vec3 StageManager::GoldAnimEndPos(std::int64_t addGold) {
    int digits = 1;
    for (std::int64_t rest = addGold; rest >= 10; rest /= 10) ++digits;
    return {GoldAnimEndPosX - GoldAnimEndPosXOnce * static_cast<float>(digits - 1), GoldAnimEndPosY, 0.0f};
}

// After a wait, the amount fades in at its start position, flies to the end position while
// changing scale and alpha, then fades on the spot. The callbacks capture locals by reference,
// which works because this routine's frame outlives each Tween it awaits.
engine::Routine StageManager::FlyGold(std::int64_t addGold, bool isPresent) {
    const glm::vec3 start = isPresent ? GoldAnimStartPosPresent : GoldAnimStartPos;
    co_await engine::Seconds{GoldAnimTime1};
    co_await Tween(GoldAnimTime2, [&](float r) { StageUIManager::I()->UpdateGoldAnim(true, start, addGold, r, StartScale); });
    m_endPos = GoldAnimEndPos(addGold);
    co_await Tween(GoldAnimTime3, [&](float r) {
        StageUIManager::I()->UpdateGoldAnim(true, glm::mix(start, m_endPos, r), addGold, glm::mix(StartAlpha, CenterAlpha, r),
                                            glm::mix(StartScale, EndScale, r));
    });
    co_await Tween(GoldAnimTime4,
                  [&](float r) { StageUIManager::I()->UpdateGoldAnim(true, m_endPos, addGold, glm::mix(CenterAlpha, EndAlpha, r), EndScale); });
    // Tween stops short of its end value, so this call sets the final state and switches the
    // flying amount off.
    StageUIManager::I()->UpdateGoldAnim(false, m_endPos, addGold, EndAlpha, EndScale);
}

engine::Routine StageManager::updateAddGold(std::int64_t oldGold, std::int64_t goldOnce, std::int64_t addGold,
                                            bool isSubScore, bool isPresent, std::function<void()> onComplete) {
    // A step of 0 skips the flight, the sound and the count-up, and goes straight to the final
    // total.
    if (goldOnce > 0) {
        co_await FlyGold(addGold, isPresent);
        PlaySe(SeId::Gold);
        std::int64_t shown = oldGold;
        // Counts up by the rounded-down step: a payout of 2 * GOLD_ADD_FRAME + 5 adds 2 per frame
        // and ends 5 short, which the SetGold after the loop makes good.
        for (int frame = 0; frame < GOLD_ADD_FRAME; ++frame) {
            shown = engine::SaturatingAdd(shown, goldOnce);
            StageUIManager::I()->SetGold(shown);
            co_await engine::NextFrame{};
        }
    }
    // The score is cleared only once the count-up is over, and before onComplete runs.
    if (isSubScore) ResetScore();
    // The exact total, with the remainder of the count-up's division.
    StageUIManager::I()->SetGold(SaveDataManager::I()->gold());
    if (onComplete) onComplete();
}

void StageManager::OnPushResultSkip() { StageUIManager::I()->SkipResult(); }

void StageManager::OnPushEnd() {
    // The phase stays ENDFADE until ReturnToStart's last callback sets START, so a second press
    // during the return cannot start another fade.
    if (m_run.m_phase == PHASE::ENDFADE) return;
    m_run.m_phase = PHASE::ENDFADE;
    engine::Ref<StageManager> self(this);
    FadeManager::I()->FadeOut([self] { if (self) self->ReturnToStart(); }, 0.25f);
    TutorialUIManager::I()->ShowArrow(false, glm::vec2(0.0f));
}

// Runs when the fade-out calls back. Undoes the result screen, clears the run's figures and loads
// the start stage, then lets UpdateEndEffectFadeIn reveal it.
void StageManager::ReturnToStart() {
    StageUIManager& hud = *StageUIManager::I();
    hud.ShowStartButton(true);
    hud.ShowResultBack(false);
    SetCamerasEnabled(true);
    hud.ShowResultMenu(false);
    MenuUIManager::I()->ShowEndButtons(false);
    hud.ShowPresentButton(false);
    StageLightManager::I()->ShowDirectionalLight(false);
    StageBombManager::I()->EndStage();

    m_bonusCount = 0;
    m_gameTime = 0.0f;
    m_presentGold = 0;
    m_score = 0;
    m_bonusScore = 0;
    hud.UpdateScore(0, true);
    hud.ShowScore(false);
    m_enemyCount = 0;
    if (engine::Camera* camera = cam()) camera->transform().SetLocalPosition(m_cameraPos);

    StageEnemyManager& enemies = *StageEnemyManager::I();
    enemies.AllDelete();
    // Set before the loads below, which take the enemies and the background from this stage
    // number.
    m_run.m_nowStageNo = StartStageNo();
    enemies.LoadStageData(m_run.m_nowStageNo);
    StageBgManager::I()->Initialize(m_run.m_nowStageNo);
    StageItemManager::I()->Init();
    StageLightManager& light = *StageLightManager::I();
    light.ResetWideItem();
    light.ResetLaserItem();

    hud.ShowGold(false);
    BannerAdsManager::I()->CloseBanner();
    hud.ShowStageUI(true);
    ResetBonusState();

    FadeManager::I()->FadeIn(nullptr, 0.0f);
    engine::Ref<StageManager> self(this);
    StartRoutine(UpdateEndEffectFadeIn([self] {
        if (!self) return;
        // The phase becomes START only after the reveal has finished and the item tutorial has
        // been checked.
        self->CheckItemTutorial();
        self->m_run.m_phase = PHASE::START;
    }));
}

// Plays waitEnd's closing backwards, from 201 to 1. The effect is put at 201 before the wait for
// ads, so it is already in place while that lasts.
engine::Routine StageManager::UpdateEndEffectFadeIn(std::function<void()> onComplete) {
    StageUIManager::I()->ShowEndEffect(true);
    StageUIManager::I()->UpdateEndEffect(201.0f);
    co_await WaitAds();
    co_await TweenEndEffect(201.0f, 1.0f, 0.2f, EaseOutCubic);
    StageUIManager::I()->UpdateEndEffect(1.0f);
    StageUIManager::I()->ShowEndEffect(false);
    if (onComplete) onComplete();
}

}  // namespace vellomir
