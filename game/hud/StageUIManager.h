#pragma once
// StageUIManager: everything drawn over the stage. It decides nothing: the stage controller, the item
// manager and the tutorial hooks call it, and once a frame it refreshes the time and the kill count.
//
// This is the part a run needs: score, kills and time as texts, the start and pause buttons with the
// pause menu, the combo and bonus-gauge readouts, the end effect, the result backdrop and a plain
// result text, the gold total, and the screen layout (field of view, stage viewport, height ratio).
// The digit widgets, the battery, the pop-up scores, the low-time blinkers, the bonus banner and the
// result panel's reveal keep their calls here and draw nothing yet.
#include <cstdint>
#include <functional>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/Singleton.h"

namespace vellomir {

class StageUIManager : public Singleton<StageUIManager> {
public:
    static constexpr float FRAME_SIZE = 700.0f;  // nominal height of the stage frame
    static inline const glm::vec3 ComboPos{-240.0f, -240.0f, 0.0f};
    static inline const glm::vec3 BonusScoreStartPos{0.0f, 2.0f, 0.0f};
    static constexpr float BONUS_GAUGE_WIDTH = 250.0f;

    // --- Show or hide one object ---
    void ShowStartButton(bool isShow) { SetShown(m_startButton, isShow); }
    void ShowStageUI(bool isShow);
    void ShowDamageText(bool isShow) { SetShown(m_damageTextRoot, isShow); }
    void ShowResultBack(bool isShow) { SetShown(m_resultBack, isShow); }
    void ShowEndEffect(bool isShow) { SetShown(m_endEffect, isShow); }
    void ShowResultMenu(bool isShow) { SetShown(m_resultRoot, isShow); }
    void ShowTarget(bool isShow) { SetShown(m_targetRoot, isShow); }
    void ShowTouch(bool isShow) { SetShown(m_touch, isShow); }
    void ShowReturnToPlay(bool isShow) { SetShown(m_returnToPlay, isShow); }
    void ShowWideItem(bool isShow) { SetShown(m_wideItem, isShow); }
    void ShowLaserItem(bool isShow) { SetShown(m_laserItem, isShow); }
    void ShowMovieButton(bool isShow) { SetShown(m_movieButton, isShow); }
    void ShowPauseMenu(bool isShow) { SetShown(m_pauseMenu, isShow); }
    void ShowPauseButton(bool isShow) { SetShown(m_pauseButton, isShow); }
    void ShowPresentButton(bool isShow) { SetShown(m_presentButton, isShow); }

    // --- Screen layout (the stage controller's set-up calls GetFov, InitFrame, GetHeightRatio) ---
    // Vertical field of view: 99 degrees up to 16:9, more on taller screens.
    float GetFov() const;
    // Fits the HUD canvas to the screen and returns the stage camera's viewport: the upper half.
    engine::Rect InitFrame(const engine::Camera& camera);
    // The frame's height over its nominal height (1 up to 16:9).
    float GetHeightRatio() const;
    engine::RectTransform* frame() const { return m_frame.Get(); }
    engine::RectTransform* DamageTextRoot() const { return m_damageTextRoot.Get(); }

    // --- Low-time warning ---
    void StartTimerBlink() { m_isEnableTimerBlink = true; }
    void ResetTimerBlink() { m_isEnableTimerBlink = false; }
    bool isEnableTimerBlink() const { return m_isEnableTimerBlink; }

    // --- Score, combo, bonus ---
    // The main score; frozen while bonus mode greys it out.
    void UpdateScore(int score, bool isImmediate);
    void ShowScore(bool isBonus);
    void UpdateBonusScore(int score, bool isImmediate);
    void ResetBonusScore();
    // A kill's points at a world position; onComplete hears, once they arrive, whether they were bonus points.
    void ShowEnemyScore(int score, glm::vec3 pos, std::function<void(bool)> onComplete);
    // 0 (or less) hides the combo display.
    void ShowCombo(int showComboNum, glm::vec3 pos);
    void SetComboEffect(bool isEnable, glm::vec3 pos);
    void StartAddTimeAnim(float addTime, glm::vec3 pos, std::function<void()> onChargeEnd);
    void StartBonus();
    void EndBonus(int bonusScore, std::function<void()> onComplete);
    void UpdateBonusGauge(float ratio);
    void ShowBonusStart(bool isShow) { SetShown(m_bonusStartRoot, isShow); }

    // --- End of a run ---
    // Scales the end effect's pattern about its centre: 1 is open, 201 covers the screen.
    void UpdateEndEffect(float tiling);
    void SetResult(int score, int kill, int combo, int bonus, bool isScoreBest, bool isKillBest, bool isComboBest,
                   bool isBonusBest);
    bool IsResultEnd() const { return m_isResultEnd; }
    void SkipResult() { m_isResultEnd = true; }
    void ShowGold(bool isShow);
    void SetGold(std::int64_t gold);

    // --- Item buttons (the item manager) ---
    void InitWideItem() { UpdateWideItem(0.0f); }
    void InitLaserItem() { UpdateLaserItem(0.0f); }
    void UpdateWideItem(float ratio) { m_wideItemRatio = ratio; }
    void UpdateLaserItem(float ratio) { m_laserItemRatio = ratio; }
    void OnWideItem() { m_isWideItemOn = true; }
    void OffWideItem() { m_isWideItemOn = false; }
    void OnLaserItem() { m_isLaserItemOn = true; }
    void OffLaserItem() { m_isLaserItemOn = false; }

    // --- Set in the scene ---
    engine::Ref<engine::RectTransform> m_uiCanvas;
    engine::Ref<engine::Camera> m_uiCamera;  // none: the canvas is an overlay
    engine::Ref<engine::Button> m_startButton;
    engine::Ref<engine::Text> m_scoreText;
    engine::Ref<engine::Text> m_enemyNumber;
    engine::Ref<engine::Text> m_timeText;
    engine::Ref<engine::RectTransform> m_topRoot;
    engine::Ref<engine::RectTransform> m_bottomRoot;
    engine::Ref<engine::RectTransform> m_frame;
    engine::Ref<engine::RectTransform> m_damageTextRoot;
    engine::Ref<engine::Image> m_resultBack;
    engine::Ref<engine::GameObject> m_resultRoot;
    engine::Ref<engine::Text> m_resultText;
    engine::Ref<engine::GameObject> m_targetRoot;
    engine::Ref<engine::GameObject> m_touch;
    engine::Ref<engine::GameObject> m_returnToPlay;
    engine::Ref<engine::GameObject> m_wideItem;
    engine::Ref<engine::GameObject> m_laserItem;
    engine::Ref<engine::GameObject> m_movieButton;
    engine::Ref<engine::GameObject> m_comboRoot;
    engine::Ref<engine::Text> m_comboText;
    engine::Ref<engine::GameObject> m_pauseMenu;
    engine::Ref<engine::Button> m_pauseButton;
    engine::Ref<engine::RawImage> m_endEffect;  // "Textures/Effect/EndEffect", clamped
    engine::Ref<engine::Image> m_bonusGauge;
    engine::Ref<engine::GameObject> m_bonusStartRoot;
    engine::Ref<engine::Text> m_bonusScoreText;
    engine::Ref<engine::GameObject> m_bonusText;
    engine::Ref<engine::GameObject> m_presentButton;
    engine::Ref<engine::Text> m_goldText;

protected:
    void Start() override;
    void Update() override;

private:
    template <class T>
    static void SetShown(const engine::Ref<T>& part, bool isShow);

    bool m_isEnableTimerBlink = false;
    bool m_isResultEnd = false;
    bool m_isComboEffect = false;
    bool m_isWideItemOn = false;
    bool m_isLaserItemOn = false;
    float m_wideItemRatio = 0.0f;
    float m_laserItemRatio = 0.0f;
    float m_oldLimitTimeRatio = 0.0f;
    int m_oldEnemyCount = 99;
};

template <class T>
void StageUIManager::SetShown(const engine::Ref<T>& part, bool isShow) {
    if (T* found = part.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) found->SetActive(isShow);
        else found->gameObject().SetActive(isShow);
    }
}

}  // namespace vellomir
