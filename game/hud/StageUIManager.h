#pragma once
// StageUIManager: everything drawn over the stage. It decides nothing: the stage controller, the item
// manager, the enemy registry and the tutorial hooks call it, and once a frame the stage controller
// tells it its view (Refresh): the time battery (with its low-time blinking and smoke), the kill
// counter and the finger marker follow.
//
//   StageUIManager.cpp   start-up, the per-frame refresh, the screen layout and the operations
//   StageUIEffects.cpp   the timed effects: add-time charge, combo pop, item-gauge fill, bonus banner,
//                        end-of-bonus score flight
//
// The result panel (UIResultHelper) and the movie offer (UIMovieButtonHelper) are parts of their own;
// the HUD forwards the stage controller's calls to them.
#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/Singleton.h"
#include "game/hud/StageHudParts.h"
#include "game/hud/UIBattery.h"
#include "game/hud/UIEnemyScoreText.h"
#include "game/hud/UIItemHelper.h"
#include "game/hud/UINumber.h"
#include "game/hud/UIScoreHelper.h"
#include "game/hud/UIScoreText.h"
#include "game/ui_anim/ColorAnimRainbow.h"
#include "game/ui_anim/UIColorChange.h"
#include "game/ui_anim/UIPingPongPosAnim.h"
#include "game/ui_anim/UISinCurveAlphaAnim.h"

namespace vellomir {

// The parts are a base of their own so the code below reads them by their names.
class StageUIManager : public Singleton<StageUIManager>, private StageHudParts {
public:
    static constexpr float FRAME_SIZE = 700.0f;  // nominal height of the stage frame
    static constexpr float POPUP_TOP = 470.0f;  // score pop-ups start no higher (canvas units, 16:9)
    // Nor lower than this over the frame's bottom edge: the board with the bonus gauge covers the
    // frame's last 140 units, and a number holds at 72 units tall.
    static constexpr float POPUP_OVER_FRAME_BOTTOM = 180.0f;
    static constexpr glm::vec3 AddTimeEndPos{0.0f, -200.0f, 0.0f};
    static inline const glm::vec3 ComboPos{-240.0f, -240.0f, 0.0f};
    static inline const engine::Color StartBonusGaugeColor{0.5f, 0.3764706f, 0.0f, 1.0f};
    static inline const engine::Color EndBonusComboColor{1.0f, 0.3764706f, 0.0f, 1.0f};
    static inline const engine::Color EndBonusGaugeColor{1.0f, 0.7529412f, 0.0f, 1.0f};
    static inline const glm::vec3 BonusScoreStartPos{0.0f, 2.0f, 0.0f};
    static constexpr float BONUS_GAUGE_WIDTH = 250.0f;

    // Low-time smoke: the first layer from 0.2 of the time, the second from 0.15.
    static constexpr float SmokeTime1 = 0.2f;
    static constexpr float SmokeTime2 = 0.15f;
    static constexpr float SmokeAlpha1 = 0.2509804f;
    static constexpr float SmokeAlpha2 = 0.1254902f;
    static constexpr float SmokeLenght1 = 0.1f;
    static constexpr float SmokeLenght2 = 0.05f;

    // Timing and placement of the effects (seconds, canvas units).
    static constexpr float AddTimeOffsetY = -50.0f;
    static constexpr float AddTimeTime1 = 0.25f;
    static constexpr float AddTimeTime2 = 0.1f;
    static constexpr float AddTimeTime3 = 0.45f;
    static constexpr float AddTimeTime4 = 0.35f;
    static constexpr float AddTimeTime5 = 0.15f;
    static constexpr float AddTimeTime6 = 0.1f;
    static constexpr float ComboTime1 = 0.165f;
    static constexpr float ComboTime2 = 0.0825f;
    static constexpr float ItemUseTime = 0.2f;
    static constexpr float BonusEndTime1 = 0.1f;
    static constexpr float BonusEndTime2 = 0.2f;
    static constexpr float BonusEndTime3 = 0.2f;
    static constexpr float BonusEndPosX = 115.0f;
    static constexpr float BonusEndPosXOneDigit = 15.0f;
    static constexpr float BonusEndPosY1 = 2.0f;
    static constexpr float BonusEndPosY2 = 65.0f;
    static constexpr float BonusStartTime1 = 0.1f;
    static constexpr float BonusStartTime2 = 0.5f;
    static constexpr float BonusStartTime3 = 0.2f;

    // --- Show or hide one object ---
    void ShowStartButton(bool isShow) { SetShown(m_startButton, isShow); }
    void ShowStageUI(bool isShow);
    void ShowDamageText(bool isShow) { SetShown(m_damageTextRoot, isShow); }
    void ShowResultBack(bool isShow) { SetShown(m_resultBack, isShow); }
    void ShowEndEffect(bool isShow) { SetShown(m_endEffect, isShow); }
    void ShowResultMenu(bool isShow) { SetShown(m_resultHelper, isShow); }
    void ShowTarget(bool isShow) { SetShown(m_targetRoot, isShow); }
    void ShowTouch(bool isShow) { SetShown(m_touch, isShow); }
    void ShowReturnToPlay(bool isShow) { SetShown(m_returnToPlay, isShow); }
    void ShowWideItem(bool isShow) { SetShown(m_wideItemHelper, isShow); }
    void ShowLaserItem(bool isShow) { SetShown(m_laserItemHelper, isShow); }
    void ShowMovieButton(bool isShow) { SetShown(m_movieButtonHelper, isShow); }
    void ShowPauseMenu(bool isShow) { SetShown(m_pauseMenu, isShow); }
    void ShowPauseButton(bool isShow) { SetShown(m_pauseButton, isShow); }
    void ShowPresentButton(bool isShow) { SetShown(m_presentButton, isShow); }

    // --- Screen layout (the stage controller's set-up calls GetFov, InitFrame, GetHeightRatio; after
    // a resize to another shape GetFov, FitFrame, GetHeightRatio) ---
    // The stage camera's vertical field of view: 99 degrees up to 16:9, more on taller screens.
    float GetFov() const;
    // FitFrame, and returns the stage camera's viewport: the upper half of the screen (the lower half
    // is the touch area).
    engine::Rect InitFrame(const engine::Camera& camera);
    // Lays the HUD out for the screen's current shape: its canvas expands to the screen and the upper
    // HUD rises on screens taller than 16:9.
    void FitFrame();
    // The frame's height over FRAME_SIZE: 1 up to 16:9, more on taller screens.
    float GetHeightRatio() const;
    // The lowest start of a score pop-up (canvas units), over the board on any screen.
    float PopupBottom() const;
    engine::RectTransform* frame() const { return m_frame.Get(); }
    engine::RectTransform* DamageTextRoot() const { return m_damageTextRoot.Get(); }

    // --- Low-time warning: armed at play start, disarmed at set-up, stage end and during a bonus ---
    void StartTimerBlink() { m_isEnableTimerBlink = true; }
    // Stops every blinker (their images opaque again) and disarms the warning.
    void ResetTimerBlink();
    bool isEnableTimerBlink() const { return m_isEnableTimerBlink; }
    bool isTimerBlinkEnable() const { return m_isTimerBlinkEnable; }

    // --- Score, combo ---
    // The main score; frozen while bonus mode greys it out.
    void UpdateScore(std::int64_t score, bool isImmediate);
    // Greys the main score and shows the bonus score in bonus mode; the "BONUS" label otherwise.
    void ShowScore(bool isBonus);
    void UpdateBonusScore(std::int64_t score, bool isImmediate);
    // A kill's points fly from a world position into the score; onComplete hears on arrival whether
    // they were bonus points. With every pop-up busy nothing is shown and onComplete never runs.
    void ShowEnemyScore(std::int64_t score, glm::vec3 pos, std::function<void(bool)> onComplete);
    // The combo counter with its pop; 0 (or less) hides it. pos is not used.
    void ShowCombo(int showComboNum, glm::vec3 pos);
    // The combo sparkle at a world position, on or off.
    void SetComboEffect(bool isEnable, glm::vec3 pos);
    // The charge flying from a world position into the battery, then "+n%"; onChargeEnd may be none.
    void StartAddTimeAnim(float addTime, glm::vec3 pos, std::function<void()> onChargeEnd);

    // --- Bonus mode ---
    void StartBonus();
    // Leaves bonus mode; the bonus score flies into the main score, then onComplete (may be none).
    void EndBonus(std::int64_t bonusScore, std::function<void()> onComplete);
    void ResetBonusScore();
    void UpdateBonusGauge(float ratio);
    // The bonus banner, on (with its animation) or off.
    void ShowBonusStart(bool isShow);

    // --- End of a run ---
    // Scales the end effect's pattern about its centre: 1 is open, 201 covers the screen.
    void UpdateEndEffect(float tiling);
    // The layout of a shared picture: the upper HUD and the best combo, or a plain one.
    void ShowScreenShot(bool isShow, bool isSimple, int maxCombo);
    // The result panel (UIResultHelper): the reveal, its skip, the gold total and its flying number.
    void SetResult(std::int64_t score, int kill, int combo, int bonus, bool isScoreBest, bool isKillBest, bool isComboBest,
                   bool isBonusBest);
    void SetResultRunLine(const UIResultHelper::RunLine& run) {
        if (m_resultHelper) m_resultHelper->SetRunLine(run);
    }
    bool IsResultEnd() const { return m_resultHelper && m_resultHelper->IsResultEnd(); }
    void SkipResult() {
        if (m_resultHelper) m_resultHelper->SkipResult();
    }
    void ShowGold(bool isShow);
    // The result's gold total shows gold; the shop's shows the saved gold.
    void SetGold(std::int64_t gold);
    void UpdateGoldAnim(bool isEnable, glm::vec3 pos, std::int64_t gold, float alpha, float scale) {
        if (m_resultHelper) m_resultHelper->UpdateGoldAnim(isEnable, pos, gold, alpha, scale);
    }
    // The movie offer's amount.
    void SetPresentGold(std::int64_t presentGold) {
        if (m_movieButtonHelper) m_movieButtonHelper->SetGold(presentGold);
    }
    void OneGameEndStart();
    void OneGameEndEnd() {}

    // --- Item buttons (the item manager and the tutorial hooks) ---
    void InitWideItem();
    void InitLaserItem();
    void UpdateWideItem(float ratio) { CallItem(m_wideItemHelper, [ratio](UIItemHelper& item) { item.UpdateRatio(ratio); }); }
    void UpdateLaserItem(float ratio) { CallItem(m_laserItemHelper, [ratio](UIItemHelper& item) { item.UpdateRatio(ratio); }); }
    void OnWideItem() { CallItem(m_wideItemHelper, [](UIItemHelper& item) { item.On(); }); }
    void OffWideItem() { CallItem(m_wideItemHelper, [](UIItemHelper& item) { item.Off(); }); }
    void OnLaserItem() { CallItem(m_laserItemHelper, [](UIItemHelper& item) { item.On(); }); }
    void OffLaserItem() { CallItem(m_laserItemHelper, [](UIItemHelper& item) { item.Off(); }); }
    void TutorialStartAnimItemUseWide() { StartRoutine(UpdateAnimItemUseWide()); }
    void TutorialStartAnimItemUseLaser() { StartRoutine(UpdateAnimItemUseLaser()); }

    // What the stage controller tells the HUD each frame.
    struct StageView {
        float limitTimeRatio = 0.0f;     // clamped to 0..1
        float limitTimeRatioOrg = 0.0f;  // unclamped: above 1 after time was given back
        int enemyCount = 0;              // kills this stage
        bool isPlay = false;             // TOUCH, SWIPE or PLAY
    };
    // The refresh: time battery, colours, percentage, blinking and smoke when the time changed, the
    // kill counter when it changed, and the finger marker (the stage controller calls it every frame).
    void Refresh(const StageView& stage);

    // --- The timed effects (StageUIEffects.cpp); the operations above start them ---
    engine::Routine updateAddTimeAnim(float addTime, glm::vec3 pos, std::function<void()> onChargeEnd);
    engine::Routine UpdateCombo(bool isShow);
    engine::Routine UpdateAnimItemUseWide();
    engine::Routine UpdateAnimItemUseLaser();
    engine::Routine UpdateBonusEndScore(std::int64_t bonusScore, std::function<void()> onComplete);
    engine::Routine UpdateBonusStart();

    // The parts, as the builder found them (read-only: for the stage scene's tests and tools).
    const StageHudParts& parts() const { return *this; }
    // Hands the HUD the parts its builder made (once, before its first frame).
    void SetParts(const StageHudParts& parts) { static_cast<StageHudParts&>(*this) = parts; }

protected:
    void Start() override;

private:
    template <class T>
    static void SetShown(const engine::Ref<T>& part, bool isShow);
    template <class F>
    static void CallItem(const engine::Ref<UIItemHelper>& item, F&& call) {
        if (UIItemHelper* found = item.Get()) call(*found);
    }

    void CollectParts();
    void AssignSprites();
    // The rainbow cyclers and the overlays of bonus mode, on or off.
    void SetBonusLook(bool isBonus);
    void RefreshTime(float ratio, float ratioOrg);
    void UpdateTimerBlink(float ratio);
    void UpdateSmokeFrames(float ratio);
    void UpdatePoint(bool isPlay);
    std::array<UISinCurveAlphaAnim*, 5> Blinkers() const;
    // A world position as a point in the layout of the given object's parent, through the stage camera
    // and the HUD's camera (the canvas's own points for parts that hang from the canvas).
    glm::vec3 WorldToParent(glm::vec3 world, const engine::GameObject& part) const;

    bool m_isEnableTimerBlink = false;
    bool m_isOldDispPoint = false;
    engine::Ref<engine::Image> m_imageChild;
    bool m_isTimerBlinkEnable = false;
    engine::RoutineHandle m_batteryAnim;
    engine::RoutineHandle m_comboAnim;
    std::vector<engine::Ref<engine::Image>> m_smokeFrames1;
    std::vector<engine::Ref<engine::Image>> m_smokeFrames2;
    std::vector<engine::Ref<engine::Text>> m_comboTexts;
    engine::Ref<UIColorChange> m_targetColorChange;
    engine::Ref<ColorAnimRainbow> m_frameRainbow;
    engine::Ref<ColorAnimRainbow> m_frameAddRainbow;
    engine::Ref<ColorAnimRainbow> m_lowerRainbow;
    engine::Ref<ColorAnimRainbow> m_lowerAddRainbow;
    engine::Ref<ColorAnimRainbow> m_targetRainbow;
    engine::Ref<ColorAnimRainbow> m_bonusBaseRainbow;
    std::vector<engine::Ref<engine::Text>> m_bonusStartTexts;
    engine::Ref<engine::Text> m_bonusStartInfoText;
    std::vector<engine::Ref<UIPingPongPosAnim>> m_bonusStartPoses;
    engine::RoutineHandle m_bonsuStart;
    std::vector<engine::Ref<UIEnemyScoreText>> m_enemyScores;
    float m_oldLimitTimeRatio = 0.0f;
    int m_oldEnemyCount = 99;
    glm::vec3 m_updatePos{0.0f};
    // Scratch of the effects.
    engine::Color m_smokeColor{1.0f};
    glm::vec3 m_comboScale{1.0f};
    glm::vec3 m_bonusEndPos{0.0f};
};

template <class T>
void StageUIManager::SetShown(const engine::Ref<T>& part, bool isShow) {
    if (T* found = part.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) found->SetActive(isShow);
        else found->gameObject().SetActive(isShow);
    }
}

}  // namespace vellomir
