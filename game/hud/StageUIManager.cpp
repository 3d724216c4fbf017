#include "game/hud/StageUIManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"

namespace vellomir {
namespace {

constexpr float LAYOUT_ASPECT = 1280.0f / 720.0f;
const engine::Color SCORE_BONUS_GREY = engine::colors::GREY;

// The screen's height over width relative to the 9:16 layout (above 1: taller than the layout).
float ScreenTallness() {
    glm::vec2 screen = engine::Input::screenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    return (screen.y / screen.x) / LAYOUT_ASPECT;
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* found = text.Get()) found->SetText(std::move(value));
}

}  // namespace

void StageUIManager::Start() {
    ShowStartButton(false);
    ShowResultBack(false);
    ShowResultMenu(false);
    ShowEndEffect(false);
    ShowTarget(false);
    ShowTouch(false);
    ShowReturnToPlay(false);
    ShowMovieButton(false);
    ShowCombo(0, glm::vec3(0.0f));
    ShowPauseMenu(false);
    ShowPauseButton(false);
    ShowBonusStart(false);
    ShowPresentButton(false);
    UpdateScore(0, true);
    ShowScore(false);
}

void StageUIManager::Update() {
    StageManager* stage = StageManager::I();
    if (!stage) return;
    float ratio = stage->LimitTimeRatioOrg();
    if (ratio != m_oldLimitTimeRatio) {
        SetText(m_timeText, std::to_string(static_cast<int>(std::floor(ratio * 100.0f))) + "%");
        m_oldLimitTimeRatio = ratio;
    }
    if (stage->EnemyCount() != m_oldEnemyCount) {
        m_oldEnemyCount = stage->EnemyCount();
        SetText(m_enemyNumber, std::to_string(m_oldEnemyCount));
    }
}

void StageUIManager::ShowStageUI(bool isShow) {
    SetShown(m_topRoot, isShow);
    SetShown(m_bottomRoot, isShow);
    SetShown(m_frame, isShow);
}

// --- Screen layout ---

float StageUIManager::GetFov() const { return ((std::max(ScreenTallness(), 1.0f) - 1.0f) * 0.5f + 1.0f) * 99.0f; }

engine::Rect StageUIManager::InitFrame(const engine::Camera& camera) {
    float a = 1.0f / ScreenTallness();
    float canvasHeight = 1280.0f;
    if (engine::RectTransform* canvasRect = m_uiCanvas.Get()) {
        if (auto* canvas = canvasRect->gameObject().GetComponent<engine::Canvas>())
            canvas->SetMatchWidthOrHeight(a >= 1.0f ? 1.0f : 0.0f);
    }
    // Matched to the width, a taller screen gives the canvas more height; the frame grows with it.
    if (a < 1.0f) canvasHeight = 1280.0f / a;
    float k = (1.0f - std::min(a, 1.0f)) * 0.5f + 1.0f;
    if (engine::RectTransform* frameRect = m_frame.Get()) {
        frameRect->transform().SetLocalPosition({0.0f, 560.0f * k, 0.0f});
        frameRect->SetSize({frameRect->size().x, FRAME_SIZE * canvasHeight / 1280.0f});
    }
    if (engine::RectTransform* top = m_topRoot.Get()) top->transform().SetLocalPosition({0.0f, 640.0f * k, 0.0f});
    float h = camera.rect().height;
    return engine::Rect{0.0f, h / 2.0f, 1.0f, 1.0f - h / 2.0f};
}

float StageUIManager::GetHeightRatio() const {
    engine::RectTransform* frameRect = m_frame.Get();
    return frameRect ? frameRect->size().y / FRAME_SIZE : 1.0f;
}

// --- Score, combo, bonus ---

void StageUIManager::UpdateScore(int score, bool isImmediate) {
    (void)isImmediate;  // the counting digits come with the score widget
    engine::Text* text = m_scoreText.Get();
    if (text && text->color() == engine::colors::WHITE) text->SetText(std::to_string(score));
}

void StageUIManager::ShowScore(bool isBonus) {
    if (engine::Text* text = m_scoreText.Get()) text->SetColor(isBonus ? SCORE_BONUS_GREY : engine::colors::WHITE);
    SetShown(m_bonusText, !isBonus);
    SetShown(m_bonusScoreText, isBonus);
}

void StageUIManager::UpdateBonusScore(int score, bool isImmediate) {
    (void)isImmediate;
    SetText(m_bonusScoreText, std::to_string(score));
}

void StageUIManager::ResetBonusScore() {
    if (engine::Text* text = m_bonusScoreText.Get()) {
        engine::Color color = text->color();
        color.a = 1.0f;
        text->SetColor(color);
    }
}

void StageUIManager::ShowEnemyScore(int score, glm::vec3 pos, std::function<void(bool)> onComplete) {
    (void)score;
    (void)pos;
    // No flying pop-up yet: the points "arrive" at once, so the totals on screen stay current.
    StageManager* stage = StageManager::I();
    if (onComplete) onComplete(stage && stage->IsBonus());
}

void StageUIManager::ShowCombo(int showComboNum, glm::vec3 pos) {
    (void)pos;
    if (engine::GameObject* root = m_comboRoot.Get()) root->transform().SetLocalPosition(ComboPos);
    SetText(m_comboText, std::to_string(showComboNum));
    SetShown(m_comboRoot, showComboNum > 0);
}

void StageUIManager::SetComboEffect(bool isEnable, glm::vec3 pos) {
    (void)pos;
    m_isComboEffect = isEnable;
}

void StageUIManager::StartAddTimeAnim(float addTime, glm::vec3 pos, std::function<void()> onChargeEnd) {
    (void)addTime;
    (void)pos;
    if (onChargeEnd) onChargeEnd();
}

void StageUIManager::StartBonus() {
    ResetTimerBlink();
    if (engine::Image* gauge = m_bonusGauge.Get()) gauge->SetColor({0.5f, 0.3764706f, 0.0f, 1.0f});
}

void StageUIManager::EndBonus(int bonusScore, std::function<void()> onComplete) {
    (void)bonusScore;
    m_isEnableTimerBlink = true;
    if (engine::Image* gauge = m_bonusGauge.Get()) gauge->SetColor({1.0f, 0.7529412f, 0.0f, 1.0f});
    ShowScore(false);
    ResetBonusScore();
    if (onComplete) onComplete();
}

void StageUIManager::UpdateBonusGauge(float ratio) {
    engine::Image* gauge = m_bonusGauge.Get();
    if (!gauge) return;
    engine::RectTransform& rect = gauge->rectTransform();
    rect.SetSize({ratio * BONUS_GAUGE_WIDTH, rect.size().y});
}

// --- End of a run ---

void StageUIManager::UpdateEndEffect(float tiling) {
    engine::RawImage* effect = m_endEffect.Get();
    if (!effect) return;
    effect->material().mainTextureScale = glm::vec2(tiling);
    effect->material().mainTextureOffset = glm::vec2((1.0f - tiling) * 0.5f);
}

void StageUIManager::SetResult(int score, int kill, int combo, int bonus, bool isScoreBest, bool isKillBest,
                               bool isComboBest, bool isBonusBest) {
    auto line = [](const char* label, int value, bool isBest) {
        return std::string(label) + std::to_string(value) + (isBest ? "  NEW" : "") + "\n";
    };
    SetText(m_resultText, line("KILL  ", kill, isKillBest) + line("COMBO  ", combo, isComboBest) +
                              line("BONUS  ", bonus, isBonusBest) + line("SCORE  ", score, isScoreBest));
    // The reveal is immediate until the result panel animates it.
    m_isResultEnd = true;
}

void StageUIManager::ShowGold(bool isShow) {
    SetShown(m_goldText, isShow);
    if (!isShow) return;
    if (SaveDataManager* save = SaveDataManager::I()) SetGold(save->gold());
}

void StageUIManager::SetGold(std::int64_t gold) { SetText(m_goldText, std::to_string(gold) + " G"); }

}  // namespace vellomir
