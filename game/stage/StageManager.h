#pragma once
// StageManager: the stage controller, the state machine of a run. The start button begins a run at
// stage 1; the enemy registry moves it on stage by stage while the clock (which only runs while a
// finger is down) counts the time limit down; the run ends when the time is used up, no ghost is
// left, or the player gives up. After it come the end effect, the result, the gold payout and the
// result menu, whose end button returns to the start.
//
// It is the run seam's implementation (RunReports): it owns the RunState the rest of the stage reads,
// takes the ghosts' and the registry's reports, and tells the HUD what to show each frame.
//
// Sections of the implementation:
//   StageManager.cpp      phases, set-up, the frame, start, end, next stage, pause, hit hooks
//   StageScoring.cpp      score, combo, time and bonus, the delayed music pitch
//   StageEndSequence.cpp  the end sequence, the result bookkeeping, the gold payout, the return to start
//   StagePresent.cpp      presents, the movie offer
//   StageMenuCallbacks.cpp the result menu's side menus
#include <chrono>
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "game/base/ScreenShape.h"
#include "game/base/Singleton.h"
#include "game/data/StageDataManager.h"
#include "game/run/RunLevels.h"
#include "game/run/RunReports.h"
#include "game/run/RunState.h"

namespace vellomir {

class EnemyBase;

class StageManager : public Singleton<StageManager, RunReports> {
public:
    using PHASE = RunState::PHASE;

    // Movement bounds on the stage (RunState's).
    static constexpr float FRAME_RATIO = RunState::FRAME_RATIO;
    static constexpr float MOVE_LIGHT_X_MAX = RunState::MOVE_LIGHT_X_MAX;
    static constexpr float MOVE_LIGHT_X_MIN = RunState::MOVE_LIGHT_X_MIN;
    static constexpr float MOVE_ENEMY_X_MAX = RunState::MOVE_ENEMY_X_MAX;
    static constexpr float MOVE_ENEMY_X_MIN = RunState::MOVE_ENEMY_X_MIN;
    float MOVE_LIGHT_Y_MAX() const { return m_run.MOVE_LIGHT_Y_MAX(); }
    float MOVE_LIGHT_Y_MIN() const { return m_run.MOVE_LIGHT_Y_MIN(); }
    float MOVE_ENEMY_Y_MAX() const { return m_run.MOVE_ENEMY_Y_MAX(); }
    float MOVE_ENEMY_Y_MIN() const { return m_run.MOVE_ENEMY_Y_MIN(); }

    // Where the time-added animation starts when a bonus begins.
    static inline const glm::vec3 m_addTimePos{0.0f, 9.0f, 0.0f};
    // Frames over which the gold total counts up after a run.
    static constexpr int GOLD_ADD_FRAME = 15;
    // Presents: from this stage on, at least this many seconds of real time apart, about three times the score.
    static constexpr int PRESENT_START_STAGE = 6;
    static constexpr double PRESENT_INTERVAL = 600.0;
    static constexpr int PRESENT_RATIO = 300;
    static constexpr int PRESENT_RANDOM_WIDTH = 10;
    // The flying number of gold earned, in the result panel's units and seconds.
    static inline const glm::vec3 GoldAnimStartPos{0.0f, -140.0f, 0.0f};
    static inline const glm::vec3 GoldAnimStartPosPresent{210.0f, -360.0f, 0.0f};
    static constexpr float GoldAnimEndPosX = 190.0f;
    static constexpr float GoldAnimEndPosXOnce = 12.0f;
    static constexpr float GoldAnimEndPosY = -235.0f;
    static constexpr float GoldAnimTime1 = 0.07f;
    static constexpr float GoldAnimTime2 = 0.07f;
    static constexpr float GoldAnimTime3 = 0.2f;
    static constexpr float GoldAnimTime4 = 0.07f;
    static constexpr float StartScale = 1.0f;
    static constexpr float EndScale = 0.8f;
    static constexpr float StartAlpha = 1.0f;
    static constexpr float CenterAlpha = 0.25f;
    static constexpr float EndAlpha = 0.0f;
    // Which advertisement the next one between runs is: the "video" placement first, then an
    // interstitial, alternating for the life of the process.
    static inline bool s_IsInterstitial = false;
    // Real seconds the return to the start waits for an advertisement that never reports back.
    static inline double s_adsWaitTimeout = 30.0;
    // Where the flying number of an amount lands: one digit's place further left per further digit.
    static glm::vec3 GoldAnimEndPos(std::int64_t addGold);
    // The present for a score with the random step k (0 .. PRESENT_RANDOM_WIDTH - 1): 295 % to 304 %.
    static std::int64_t PresentGold(std::int64_t score, int k);

    // --- Read-only properties ---
    engine::Camera* cam() const { return m_run.cam(); }
    int NowStageNo() const { return m_run.NowStageNo(); }
    // The stage every run starts at: 1 in play; a designer's --start-stage to look at a later one.
    static inline int s_startStageNo = 1;
    // The stage a run starts at now: s_startStageNo once the attack lesson is done, 1 before.
    static int StartStageNo();
    int EnemyCount() const { return m_enemyCount; }
    int BonusCount() const { return m_bonusCount; }
    bool IsBonus() const { return m_run.IsBonus(); }
    PHASE phase() const { return m_run.phase(); }
    // True while the light is steered: TOUCH, SWIPE and PLAY (not START).
    bool isPlay() const { return m_run.isPlay(); }
    const StageDataManager& stageDataManager() const { return m_run.stageDataManager(); }
    std::int64_t score() const { return m_score; }
    std::int64_t bonusScore() const { return m_bonusScore; }
    // Seconds of the game clock the last finished run lasted.
    float playTime() const { return m_playTime; }

    // Time left of the limit (more than the limit once time was given back), and its ratios.
    float LimitTime() const;
    float LimitTimeRatio() const;
    float LimitTimeRatioOrg() const;
    // The combo as shown: the first kill of a chain shows none.
    int dispCombo() const { return m_combo > 1 ? m_combo - 1 : 0; }
    int dispMaxCombo() const { return m_maxCombo > 1 ? m_maxCombo - 1 : 0; }
    // Seconds the combo has left, and the bonus timer (filling towards a bonus, draining in one).
    float comboTimer() const { return m_comboTimer; }
    float bonusTimer() const { return m_bonusTimer; }

    // Values of the saved upgrade levels (RunLevels').
    int ATTACK_DAMAGE() const;
    float LIGHT_SIZE_TIME() const { return RunLevels::LightSizeTime(); }
    float LASER_TIME() const { return RunLevels::LaserTime(); }
    int LIGHT_ITEM_NUM() const { return RunLevels::LightItemNum(); }
    int LASER_ITEM_NUM() const { return RunLevels::LaserItemNum(); }
    bool HasWideItem() const { return RunLevels::HasWideItem(); }
    bool HasLaserItem() const { return RunLevels::HasLaserItem(); }
    float MOVE_LIGHT_RATIO() const { return RunLevels::MoveLightRatio(); }

    // --- The stage scene controller ---
    // Loads the enemy templates of the scene.
    void Load();
    // Sets the stage up behind the fade; onComplete runs once the end effect has opened.
    void Setup(std::function<void()> onComplete);

    // --- Buttons ---
    void OnPushStart();
    void OnPushPause();
    void OnPushPauseClose();
    void OnPushPauseGiveUp();
    // The result menu's end button: back to the start button through a fade.
    void OnPushEnd();
    // The result's skip button: the reveal speeds up, then jumps to its end.
    void OnPushResultSkip();
    // The present button opens the movie offer; watching pays the present, closing keeps it offered.
    void OnPushPresent();
    void OnPushMovie();
    void OnPushMovieClose();
    // Earns a present when the lesson "ShopEnd" is done, the run reached PRESENT_START_STAGE, the last
    // present is PRESENT_INTERVAL seconds old and the score is above 0.
    void CheckPresent();
    std::int64_t presentGold() const { return m_presentGold; }
    // The local date and time in ticks of 100 ns from the year 1 (how the save keeps the last present).
    static std::int64_t LocalNowTicks();

    // --- Tutorial words and controls ---
    void NextPhaseStart();
    void NextPhaseTouch() { m_run.m_phase = PHASE::TOUCH; }
    void NextPhaseSwipe() { m_run.m_phase = PHASE::SWIPE; }
    void SetAttackStop(bool isAttackStop) { m_run.m_isAttackStop = isAttackStop; }
    void SetShopEnd(int level) { m_tutorialDamageLevel = level; }
    // A tutorial's gift of gold: paid and saved at once, then counted up on the gold total.
    void SetShopAdd(std::int64_t addGold);
    // One update of the light with both cameras.
    void TutorialLightUpdateStage();

    // --- Hit hooks (the light's and the bombs' hit areas, and the ghosts). Each does nothing while the
    // attack is stopped; each reaches the ghost only when one is given. ---
    void StartAttack(EnemyBase* enemy);
    void EndAttack(EnemyBase* enemy);
    void Attack(EnemyBase* enemy, int damage);
    void EatEnemy(EnemyBase* eatEnemy, EnemyBase* eatableEnemy);
    void StartAvoid(EnemyBase* enemy, glm::vec3 pos);
    void StartWeak(EnemyBase* enemy);
    void DamageWeak(EnemyBase* enemy);
    void EndWeak(EnemyBase* enemy);

    // --- The run seam: what the ghosts and the enemy registry report ---
    void ReportKill(const KillReport& kill) override;
    void ReportEscape() override {}
    void ReportTimeBack(float seconds) override { AddTime(seconds); }
    void ReportFewLeft() override;
    void ReportBombContact(const BombContact& contact) override;
    void ReportEat(const EatContact& contact) override;

    // --- The run ---
    // The next stage joins the same run (after the registry reported few ghosts left).
    void NextStage();
    // Ends the run (time up, no ghost left, or given up).
    void SetEnd();

    // --- Score, combo, time and bonus (ReportKill calls them in its order) ---
    void AddTime(float time) { m_gameTime -= time; }
    void AddScore(int score, glm::vec3 pos);
    void AddCombo(glm::vec3 pos);
    void ResetCombo(bool isMaxReset);
    void AddBonus();
    void ShowBonusEffect(glm::vec3 pos);
    void ResetScore();

    // --- Set in the scene ---
    void SetStageCamera(engine::Camera& camera) { m_run.m_camera = &camera; }
    void SetBgCamera(engine::Camera& camera) { m_run.m_bgCamera = &camera; }

protected:
    void Initialize() override;
    void Update() override;

private:
    // The per-frame work of each phase.
    void UpdatePlay();
    void UpdateResult();
    void UpdateShop();
    void UpdateLight();
    // One frame of the combo and bonus timers with the frame's touching time.
    void UpdateComboTimer(float dt);
    void UpdateBonusTimer(float dt);
    void StartBonusTime();
    void EndBonusTime();
    engine::Routine DelayBgmPitch();
    void PlayStageBgm();
    void ResetBonusState();
    // Offers the item tutorials of owned items not yet shown; hides the start button while one shows.
    void CheckItemTutorial();
    bool IsTutorialShown() const;
    void SetCamerasEnabled(bool isEnabled);
    // Fits the stage camera's view, the HUD and the stage's bounds to a window resized to another shape.
    void FitScreen();
    // What the HUD shows of the run this frame.
    void TellHud() const;

    engine::Routine waitEnd();
    void ResultBookkeeping();
    void OnAddGoldComplete();
    void StartAddGold(std::int64_t addGold, bool isPresent, std::function<void()> onComplete);
    // The flying number into the gold total, then the count-up from oldGold; a payout of the score
    // (isSubScore) then clears the score.
    engine::Routine updateAddGold(std::int64_t oldGold, std::int64_t goldOnce, std::int64_t addGold, bool isSubScore,
                                  bool isPresent, std::function<void()> onComplete);
    engine::Routine FlyGold(std::int64_t addGold, bool isPresent);
    // The rewarded video: exactly one of the two handlers runs.
    void PlayMovie(std::function<void()> onReward, std::function<void()> onFailed);
    // The end buttons and the present button back, with the shop's badge.
    void ShowEndMenu();
    // The callbacks of the menus (StageMenuCallbacks.cpp).
    void SetupMenuCallbacks();
    void OnMenuShop();
    void OnMenuShopClose();
    void OnMenuDress();
    void OnMenuDressClose();
    void OnMenuSetting();
    void OnMenuSettingClose();
    void OnMenuCollectionClose();
    void SetupSNS(bool isSimple);
    void OnMenuSNSClose();
    void OnMenuSNSCamera();
    // Whether the background shows a device camera's picture.
    bool IsSNSCameraInUse() const;
    void ReturnToStart();
    engine::Routine UpdateEndEffectFadeIn(std::function<void()> onComplete);
    // The advertisement due between runs, if any, waited for (StagePresent.cpp).
    engine::Routine WaitAds();

    float m_gameTime = 0.0f;
    // 64-bit like the gold they are paid into: a run at a high damage level scores past 2^31.
    std::int64_t m_score = 0;
    std::int64_t m_bonusScore = 0;
    int m_combo = 0;
    int m_maxCombo = 0;
    float m_comboTimer = 0.0f;
    int m_enemyCount = 0;
    int m_bonusCount = 0;
    std::int64_t m_presentGold = 0;
    int m_tutorialDamageLevel = 5;
    std::chrono::system_clock::time_point m_endTime;
    float m_bonusTimer = 0.0f;
    float m_bgmPitch = 1.0f;
    engine::RoutineHandle m_delayBgmPitch;
    glm::vec3 m_cameraPos{0.0f};
    float m_playStartTime = 0.0f;
    float m_playTime = 0.0f;
    float m_adsTime = 0.0f;
    engine::RoutineHandle m_endSequence;
    engine::RoutineHandle m_goldAnim;
    glm::vec3 m_endPos{0.0f};
    bool m_isNextStagePending = false;
    ScreenShapeWatch m_screenShape;  // the shape the stage camera, the HUD and the bounds were fitted to
};

}  // namespace vellomir
