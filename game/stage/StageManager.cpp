// StageManager: phases, set-up, the frame, the start and end of a run, next stage, pause and the hit hooks.
#include "game/stage/StageManager.h"

#include "engine/core/CharConv.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Preference.h"
#include "game/app/FadeManager.h"
#include "game/app/InputManager.h"
#include "game/enemy/EnemyBase.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/hud/StageUIManager.h"
#include "game/light/StageBombManager.h"
#include "game/light/StageItemManager.h"
#include "game/light/StageLightManager.h"
#include "game/menu/MenuManager.h"
#include "game/save/SaveDataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/BannerAdsManager.h"
#include "game/services/StageGSCManager.h"
#include "game/sound/SoundManager.h"
#include "game/stage/StageBgManager.h"
#include "game/tuning/StageParamManager.h"
#include "game/tutorial/TutorialManager.h"

namespace vellomir {
namespace {

// Update reads this only in PLAY and only once the focus is lost; with it off, an unfocused run
// simply carries on.
const engine::Preference<bool> PAUSE_IN_BACKGROUND{"Play.PauseInBackground", true, "pause a run when the window loses the focus"};

// A float in its shortest round-trip form, as the debug lines print numbers.
std::string FloatText(float value) {
    // 32 characters are ample: a long float such as -1.17549435e-38 takes 15. The string is cut at
    // result.ptr, so the buffer needs no terminator.
    char buffer[32];
    auto result = engine::ToChars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void StageManager::Initialize() {
    // The HUD hides its start button itself when it starts; a HUD built first is told here.
    if (StageUIManager::IsValid()) StageUIManager::I()->ShowStartButton(false);
    // Only stored here, as a step back along z; Setup puts it on the stage camera.
    m_cameraPos = glm::vec3(0.0f, 0.0f, -StageParamManager::CAMERA_DISTANCE_START);
}

// A new player's first lessons are those of stage 1 (their ghost is made for it); the chosen start
// stage comes after them.
int StageManager::StartStageNo() { return TutorialManager::IsTutorialClear(TutorialId::Attack) ? s_startStageNo : 1; }

// --- Level values ---

int StageManager::ATTACK_DAMAGE() const {
    // Reads the light's state at the moment of the call, so the value changes as wide, laser or a
    // bonus begins or ends. Ask again for each hit instead of keeping it.
    const StageLightManager& light = *StageLightManager::I();
    return RunLevels::AttackDamage(light.IsWide(), light.IsLaser(), m_run.m_isBonus);
}

// --- Set-up ---

void StageManager::Load() { StageEnemyManager::I()->Load(); }

// Fixes the stage number first, because the stage data and the background are loaded from it. It
// returns before the stage has opened: onComplete is handed to a routine. The phase is left at
// START or ENTRY, depending on the attack lesson.
void StageManager::Setup(std::function<void()> onComplete) {
    m_run.m_stageDataManager.Initialize();
    m_run.m_nowStageNo = StartStageNo();
    StageEnemyManager::I()->LoadStageData(m_run.m_nowStageNo);
    StageBgManager::I()->Initialize(m_run.m_nowStageNo);
    StageItemManager::I()->Init();
    StageLightManager::I()->Init();
    StageBombManager::I()->Init();

    // The callback below is kept by another manager, so it holds a Ref that it tests on each call,
    // not a bare this.
    engine::Ref<StageManager> self(this);
    MenuManager& menu = *MenuManager::I();
    menu.Init();
    SetupMenuCallbacks();
    StageGSCManager::I()->SetRunSource([self] {
        if (!self) return StageGSCManager::RunFigures{};
        return StageGSCManager::RunFigures{self->m_run.m_nowStageNo, self->m_maxCombo, self->m_enemyCount, self->m_bonusCount};
    });

    StageUIManager& hud = *StageUIManager::I();
    hud.ShowGold(false);
    if (engine::Camera* camera = cam()) {
        camera->transform().SetLocalPosition(m_cameraPos);
        camera->SetFieldOfView(hud.GetFov());
        camera->SetRect(hud.InitFrame(*camera));
    }
    // Taken after InitFrame, just as FitScreen takes it after FitFrame.
    m_run.m_heightRatio = hud.GetHeightRatio();
    // Marks the present window shape as dealt with, so Update calls FitScreen only after a later
    // change.
    m_screenShape.Fitted();
    hud.ResetTimerBlink();
    hud.ShowWideItem(HasWideItem());
    hud.ShowLaserItem(HasLaserItem());

    ResetCombo(true);
    m_run.m_isBonus = false;
    m_bonusTimer = 0.0f;
    hud.ShowStageUI(true);
    hud.SetComboEffect(false, glm::vec3(0.0f));
    hud.ShowBonusStart(false);

    if (TutorialManager::IsTutorialClear(TutorialId::Attack)) {
        hud.ShowStartButton(true);
        // Must follow ShowStartButton(true), since it hides the button again when it opens a
        // tutorial.
        CheckItemTutorial();
        m_run.m_phase = PHASE::START;
    } else {
        // Starts the lessons from the beginning. An id of 0 also passes the limits tested in
        // StartAttack (2) and UpdateShop (5), so their triggers can fire.
        SaveDataManager::I()->userTutorialId() = 0;
        hud.ShowStartButton(false);
        // Update has no case for ENTRY, so the stage idles until something moves the phase on,
        // such as the NextPhase methods.
        m_run.m_phase = PHASE::ENTRY;
    }

    FadeManager::I()->FadeIn(nullptr, 0.0f);
    StartRoutine(UpdateEndEffectFadeIn(std::move(onComplete)));
}

// Picks at most one tutorial per call, wide before laser, and passes itself on as the callback so
// the other item gets its turn. This relies on the shown item's saved id being non-zero by then;
// otherwise the same item would be picked again.
void StageManager::CheckItemTutorial() {
    SaveDataManager& save = *SaveDataManager::I();
    const char* name = nullptr;
    if (HasWideItem() && save.GetFreeTutorialId(FreeTutorialId::ItemUseWide) == 0) name = "ItemUseWide";
    else if (HasLaserItem() && save.GetFreeTutorialId(FreeTutorialId::ItemUseLaser) == 0) name = "ItemUseLaser";
    if (!name) return;
    engine::Ref<StageManager> self(this);
    TutorialManager::I()->TriggerCustomFree(SceneId::Stage, name, [self] { if (self) self->CheckItemTutorial(); });
    if (IsTutorialShown()) StageUIManager::I()->ShowStartButton(false);
}

bool StageManager::IsTutorialShown() const { return TutorialManager::I()->IsOpen(); }

// --- The frame ---

void StageManager::Update() {
    // Done before the phase's work, so a resized window has its new bounds in this same frame.
    if (m_screenShape.ChangedSinceFitted()) FitScreen();
    // Phases without a case, such as START, PAUSE and END, do nothing here. That is what holds the
    // run's clock still during a pause.
    switch (m_run.m_phase) {
        case PHASE::TOUCH:
            UpdateLight();
            // The first touch leaves TOUCH at once, so the trigger fires once and not on each
            // frame the finger stays down.
            if (InputManager::I()->IsTouch()) {
                TutorialManager::I()->TriggerCustom(SceneId::Stage, "Touch", nullptr);
                m_run.m_phase = PHASE::SWIPE;
            }
            break;
        case PHASE::SWIPE:
            if (!IsTutorialShown()) UpdateLight();
            break;
        case PHASE::PLAY:
            // A player who turned to another window has not left the run: it waits for them.
            if (!engine::Platform::IsFocused() && PAUSE_IN_BACKGROUND.Get()) {
                // Sets PAUSE, so this frame's UpdatePlay is skipped. Getting the focus back does
                // not resume the run; OnPushPauseClose does.
                OnPushPause();
                break;
            }
            UpdatePlay();
            break;
        case PHASE::RESULT: UpdateResult(); break;
        case PHASE::SHOP: UpdateShop(); break;
        default: break;
    }
    // The phase is asked again after the switch: a run that ended or paused in this frame no
    // longer counts as play.
    if (isPlay() && InputManager::I()->IsTouchEnd()) StageEnemyManager::I()->AllEndDamage();
    TellHud();
}

// Repeats the view part of Setup without touching the run, so it can happen in any phase. Without
// a stage camera the HUD and the bounds are still fitted.
void StageManager::FitScreen() {
    StageUIManager& hud = *StageUIManager::I();
    if (engine::Camera* camera = cam()) camera->SetFieldOfView(hud.GetFov());
    hud.FitFrame();
    m_run.m_heightRatio = hud.GetHeightRatio();
    m_screenShape.Fitted();
}

void StageManager::TellHud() const {
    if (StageUIManager::IsValid())
        StageUIManager::I()->Refresh({LimitTimeRatio(), LimitTimeRatioOrg(), m_enemyCount, isPlay()});
}

void StageManager::UpdateLight() { StageLightManager::I()->UpdateStage(m_run.m_camera.Get(), m_run.m_bgCamera.Get()); }

void StageManager::TutorialLightUpdateStage() { UpdateLight(); }

void StageManager::UpdatePlay() {
    UpdateLight();
    bool isTouch = InputManager::I()->IsTouch();
    StageUIManager& hud = *StageUIManager::I();
    hud.ShowReturnToPlay(!isTouch);
    if (!isTouch) hud.ShowTarget(false);

    // The run's clock, and the combo and bonus timers, only run while a finger is down.
    float dt = isTouch ? engine::Time::deltaTime() : 0.0f;
    // Counts up, while AddTime subtracts from the same value. It may go below 0: after 3 seconds
    // of touch, 5 seconds given back leave -2.
    m_gameTime += dt;

    bool isEnd = false;
    if (LimitTime() <= 0.0f) {
        // Drops the last frame's overshoot: with a limit of 60, a clock at 60.02 goes back to 60.
        m_gameTime = StageParamManager::I()->m_data.LIMIT_TIME;
        SetEnd();
        isEnd = true;
    } else if (StageEnemyManager::I()->IsAllDeath()) {
        SetEnd();
        isEnd = true;
    }
    UpdateComboTimer(dt);
    // A bonus running at the end has its score added once, by SetEnd.
    if (!isEnd && m_run.m_isBonus) UpdateBonusTimer(dt);
}

void StageManager::UpdateResult() {
    // Asked on each frame of RESULT. ResultBookkeeping runs again on the next frame unless the
    // phase or the HUD's answer has changed by then.
    if (!StageUIManager::I()->IsResultEnd()) return;
    ResultBookkeeping();
}

void StageManager::UpdateShop() {
    SaveDataManager& save = *SaveDataManager::I();
    // The target level is the one given to SetShopEnd, 5 by default.
    if (save.userTutorialId() <= 5 && save.lightDamageLevel() == m_tutorialDamageLevel)
        TutorialManager::I()->TriggerCustom(SceneId::Stage, "RetStage", nullptr);
}

// --- Start and end of a run ---

void StageManager::OnPushStart() {
    if (IsTutorialShown()) return;
    StageUIManager& hud = *StageUIManager::I();
    hud.ShowStartButton(false);
    hud.ShowPauseButton(true);

    // Uses the stage data that Setup loaded earlier; nothing is loaded here.
    StageEnemyManager::I()->CreateEnemies();
    StageLightManager::I()->StartStage();
    StageBombManager::I()->StartStage();

    hud.ShowGold(false);
    hud.StartTimerBlink();

    ResetCombo(true);
    ResetBonusState();

    PlayStageBgm();
    // Read once the music has been started, so that SetEnd can restore this pitch.
    m_bgmPitch = SoundManager::I()->GetBgmPitch();

    StageGSCManager::I()->StartLeaderBoard();
    BannerAdsManager::I()->CloseBanner();

    m_run.m_phase = PHASE::PLAY;
    // Engine time, not the run's clock: the play time derived from it in SetEnd includes stretches
    // without a finger down.
    m_playStartTime = engine::Time::time();
}

// Clears what a bonus still running at the end of the last run left behind, as SetEnd does not
// reset m_isBonus. The HUD's bonus is ended with a score of 0, so nothing is paid.
void StageManager::ResetBonusState() {
    m_run.m_isBonus = false;
    m_bonusTimer = 0.0f;
    StageUIManager& hud = *StageUIManager::I();
    hud.EndBonus(0, nullptr);
    StageLightManager::I()->ResetBonus();
    hud.UpdateBonusGauge(0.0f);
}

void StageManager::SetEnd() {
    StageEnemyManager::I()->StopEnemyAll();
    StageLightManager::I()->SetEnd();
    // Must come before the leaderboard call, so that the total sent includes a running bonus. The
    // sum stops at the 64-bit limit instead of wrapping.
    m_score = engine::SaturatingAdd(m_score, m_bonusScore);

    StageUIManager& hud = *StageUIManager::I();
    hud.ShowTarget(false);
    hud.ResetTimerBlink();

    StageGSCManager& gsc = *StageGSCManager::I();
    gsc.AchievementStageClear();
    gsc.AchievementCombo();
    // The leaderboard takes an int, so a score of 5,000,000,000 is sent as 2,147,483,647. m_score
    // itself keeps the full value.
    gsc.EndLeaderBoard(engine::SaturatingCast<int>(m_score));
    AnalyticsManager::I()->EntryCustomEventStageClear(m_run.m_nowStageNo);

    hud.ShowCombo(0, glm::vec3(0.0f));
    hud.ShowBonusStart(false);
    hud.ShowPauseButton(false);
    hud.ShowReturnToPlay(false);
    hud.ResetBonusScore();

    // Update does nothing in END; from here the waitEnd routine carries the run on.
    m_run.m_phase = PHASE::END;

    m_endTime = std::chrono::system_clock::now();
    m_playTime = engine::Time::time() - m_playStartTime;
    engine::Log::Debug("PlayTime:" + FloatText(m_playTime));
    // Adds up over several runs; it is not reset here.
    m_adsTime += m_playTime;

    SoundManager& sound = *SoundManager::I();
    sound.SetBgmPitch(m_bgmPitch);
    sound.StopBgm();
    // A pitch change still waiting would otherwise undo the pitch restored above.
    StopRoutine(m_delayBgmPitch);

    // Stops an earlier sequence, so two never run side by side.
    StopRoutine(m_endSequence);
    m_endSequence = StartRoutine(waitEnd());
}

// --- The run seam ---

void StageManager::ReportKill(const KillReport& kill) {
    // Null because the ghost is already dead: only the target marker and the light's hit effect
    // are ended. The combo is raised before the score is added, so this kill already counts in it.
    EndAttack(nullptr);
    AddCombo(kill.pos);
    ShowBonusEffect(kill.pos);
    AddScore(kill.score, kill.pos);
    AddTime(kill.addTime);
    AddBonus();
}

void StageManager::ReportFewLeft() {
    // New ghosts are made once the contact events of the step are handed out, never inside one.
    if (m_isNextStagePending) return;
    // Several reports in one step give a single new stage: three of them in stage 4 lead to 5, not
    // 7. The flag is cleared before NextStage runs, so a report made during it can queue another.
    m_isNextStagePending = true;
    engine::Ref<StageManager> self(this);
    engine::Physics::AfterContacts([self] {
        if (!self) return;
        self->m_isNextStagePending = false;
        self->NextStage();
    });
}

void StageManager::ReportBombContact(const BombContact& contact) {
    engine::GameObject* other = contact.other.Get();
    // The collider touched may belong to a child of the ghost, hence the search through the
    // parents. Contacts with anything else are ignored.
    EnemyBase* enemy = other ? other->GetComponentInParent<EnemyBase>() : nullptr;
    if (!enemy) return;
    switch (contact.phase) {
        case BombContact::Phase::Begin: StartAttack(enemy); break;
        case BombContact::Phase::Stay: Attack(enemy, contact.damage); break;
        case BombContact::Phase::End: EndAttack(enemy); break;
    }
}

void StageManager::ReportEat(const EatContact& contact) {
    engine::GameObject* eater = contact.eater.Get();
    engine::GameObject* prey = contact.prey.Get();
    if (eater && prey) EatEnemy(eater->GetComponent<EnemyBase>(), prey->GetComponent<EnemyBase>());
}

void StageManager::NextStage() {
    // Raised first, since both the enemy data and the background are chosen by it. Score, clock
    // and combo are left alone because the run continues.
    ++m_run.m_nowStageNo;
    engine::Log::Debug("Load Stage:" + std::to_string(m_run.m_nowStageNo));
    StageEnemyManager& enemies = *StageEnemyManager::I();
    enemies.LoadStageData(m_run.m_nowStageNo);
    enemies.CreateEnemies();
    StageBgManager::I()->ChangeBg(m_run.m_nowStageNo);
    StageGSCManager::I()->CheckLeaderBoard();
}

void StageManager::NextPhaseStart() {
    // START gets no light update from Update, so the light is brought up to date once here.
    UpdateLight();
    StageUIManager::I()->ShowStartButton(true);
    m_run.m_phase = PHASE::START;
}

// --- Pause ---

void StageManager::OnPushPause() {
    // Lets only a running game pause, so a second press, or a press after the end, has no effect.
    if (m_run.m_phase != PHASE::PLAY) return;
    StageUIManager::I()->ShowPauseMenu(true);
    StageEnemyManager::I()->SetRootEnable(false);
    SoundManager::I()->PlaySe(SeId::Ok, SaveDataManager::I()->seOnOff() == 1, -1, false, 1.0f);
    m_run.m_phase = PHASE::PAUSE;
}

void StageManager::OnPushPauseClose() {
    if (m_run.m_phase != PHASE::PAUSE) return;
    StageUIManager::I()->ShowPauseMenu(false);
    StageEnemyManager::I()->SetRootEnable(true);
    m_run.m_phase = PHASE::PLAY;
}

void StageManager::OnPushPauseGiveUp() {
    if (m_run.m_phase != PHASE::PAUSE) return;
    // Cleared before SetEnd, which adds the bonus score and sends the total: a run given up
    // reports 0.
    m_score = 0;
    m_bonusScore = 0;
    m_combo = 0;
    m_maxCombo = 0;
    m_bonusCount = 0;
    m_enemyCount = 0;
    m_gameTime = StageParamManager::I()->m_data.LIMIT_TIME;
    StageUIManager& hud = *StageUIManager::I();
    hud.ShowPauseMenu(false);
    // Undoes the pause's switch-off before SetEnd stops the ghosts.
    StageEnemyManager::I()->SetRootEnable(true);
    hud.ShowReturnToPlay(false);
    SetEnd();
}

// --- Hit hooks ---

void StageManager::StartAttack(EnemyBase* enemy) {
    if (m_run.m_isAttackStop) return;
    // Without a ghost the marker and the hit effect still start; only the damage is left out.
    if (enemy) enemy->StartDamage();
    StageUIManager::I()->ShowTarget(true);
    if (SaveDataManager::I()->userTutorialId() <= 2)
        TutorialManager::I()->TriggerCustom(SceneId::Stage, "Attack", nullptr);
    StageLightManager::I()->StartAnimLightHitEffect();
}

void StageManager::EndAttack(EnemyBase* enemy) {
    // While the attack is stopped this returns early, so a marker already shown stays as it is.
    if (m_run.m_isAttackStop) return;
    if (enemy) enemy->EndDamage();
    StageUIManager::I()->ShowTarget(false);
    StageLightManager::I()->EndAnimLightHitEffect();
}

void StageManager::Attack(EnemyBase* enemy, int damage) {
    if (m_run.m_isAttackStop || !enemy) return;
    enemy->Damage(damage);
}

void StageManager::EatEnemy(EnemyBase* eatEnemy, EnemyBase* eatableEnemy) {
    if (m_run.m_isAttackStop || !eatableEnemy) return;
    eatableEnemy->Eatable(eatEnemy);
}

void StageManager::StartAvoid(EnemyBase* enemy, glm::vec3 pos) {
    if (m_run.m_isAttackStop || !enemy) return;
    enemy->StartAvoid(pos);
}

void StageManager::StartWeak(EnemyBase* enemy) {
    if (m_run.m_isAttackStop || !enemy) return;
    enemy->StartWeak();
}

void StageManager::DamageWeak(EnemyBase* enemy) {
    if (m_run.m_isAttackStop || !enemy) return;
    enemy->DamageWeak();
}

void StageManager::EndWeak(EnemyBase* enemy) {
    if (m_run.m_isAttackStop || !enemy) return;
    enemy->EndWeak();
}

void StageManager::SetCamerasEnabled(bool isEnabled) {
    // Each camera is tested by itself, so one that is not set does not keep the other from
    // switching.
    if (engine::Camera* camera = m_run.m_camera.Get()) camera->SetEnabled(isEnabled);
    if (engine::Camera* camera = m_run.m_bgCamera.Get()) camera->SetEnabled(isEnabled);
}

}  // namespace vellomir
