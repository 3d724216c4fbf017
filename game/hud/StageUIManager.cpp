/*
 * Drives the overlay drawn on top of the stage by showing and hiding its parts, passing them
 * numbers and colours, and starting their timed effects. Start gathers child components first,
 * then sets the opening state through the same Show calls used later, and assigns sprites last.
 * Refresh compares the frame's view with remembered values and passes only changes on to the
 * battery, tints, blinkers and smoke, while the finger marker is handled on each call. StartBonus
 * disarms the low-time blinking and EndBonus arms it again. The battery, combo and banner effects
 * keep routine handles, so a new run stops the last.
 */
#include "game/hud/StageUIManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/app/InputManager.h"
#include "game/hud/HudLayout.h"
#include "game/hud/StageSprites.h"
#include "game/menu/MenuUIManager.h"
#include "game/run/RunReports.h"
#include "game/save/SaveDataManager.h"
#include "game/tuning/StageParamManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui_anim/GraphicColor.h"

namespace vellomir {
namespace {

glm::vec2 Screen() { return glm::vec2(engine::Input::screenSize()); }

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* found = text.Get()) found->SetText(std::move(value));
}

// An empty root gives an empty list, so the loops over the collected parts simply do nothing when
// a part was not built. With includeInactive false, children hidden at the time of the call are
// left out for good.
template <class T>
std::vector<engine::Ref<T>> RefsInChildren(const engine::Ref<engine::GameObject>& root, bool includeInactive) {
    std::vector<engine::Ref<T>> refs;
    if (engine::GameObject* found = root.Get())
        for (T* component : found->GetComponentsInChildren<T>(includeInactive)) refs.emplace_back(component);
    return refs;
}

// Null both when the reference is empty and when its object has no T; callers store the result in
// a Ref and test it before use.
template <class T, class Part>
T* OnSameObject(const engine::Ref<Part>& part) {
    Part* found = part.Get();
    return found ? found->gameObject().template GetComponent<T>() : nullptr;
}

// The blinker stops and the picture it animated is opaque again.
void StopBlinker(UISinCurveAlphaAnim* blinker) {
    if (!blinker) return;
    blinker->SetEnabled(false);
    if (auto* image = blinker->gameObject().GetComponent<engine::Image>()) SetAlpha(*image, 1.0f);
}

}  // namespace

// --- Start-up ---

void StageUIManager::Start() {
    // Must come first: ShowBonusStart and SetBonusLook below walk the lists and references filled
    // here, and AssignSprites needs the smoke images. Run later, those calls would find nothing to
    // switch off.
    CollectParts();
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
    // Besides hiding the gold total, this passes the saved gold and star count on to the menu if
    // the save data and the menu exist.
    ShowGold(false);
    // Takes the marker's state as built, so the first UpdatePoint compares against what is really
    // on screen and switches it only if needed.
    m_isOldDispPoint = m_point && m_point->activeSelf();

    SetBonusLook(false);

    UpdateScore(0, true);
    ShowScore(false);
    // Only the pop-ups shown now make the pool.
    m_enemyScores = RefsInChildren<UIEnemyScoreText>(m_enemyScoreRoot, false);
    for (const auto& popup : m_enemyScores) popup->Stop();
    AssignSprites();
}

// The lookups include inactive children because many of these parts sit under roots that are
// hidden outside their own effect.
void StageUIManager::CollectParts() {
    m_bonusStartTexts = RefsInChildren<engine::Text>(m_bonusStartRoot, true);
    m_bonusStartPoses = RefsInChildren<UIPingPongPosAnim>(m_bonusStartRoot, true);
    if (m_bonusScoreInfo) m_bonusStartInfoText = m_bonusScoreInfo->GetComponentInChildren<engine::Text>(true);
    // The child count is checked before GetChild(0); a bar without children leaves m_imageChild
    // empty, and UpdateTimerBlink tests for that.
    if (m_batteryBarAnim && m_batteryBarAnim->transform().childCount() > 0)
        m_imageChild = m_batteryBarAnim->transform().GetChild(0).gameObject().GetComponent<engine::Image>();
    m_smokeFrames1 = RefsInChildren<engine::Image>(m_smokeFrameRoot1, true);
    m_smokeFrames2 = RefsInChildren<engine::Image>(m_smokeFrameRoot2, true);
    // Has to be set before m_targetRainbow below, which is looked up on the object of this very
    // reference.
    if (m_targetRoot) m_targetColorChange = m_targetRoot->GetComponent<UIColorChange>();
    m_comboTexts = RefsInChildren<engine::Text>(m_comboRoot, true);
    m_frameRainbow = OnSameObject<ColorAnimRainbow>(m_frameColorChange);
    m_frameAddRainbow = OnSameObject<ColorAnimRainbow>(m_frameAdd);
    m_lowerRainbow = OnSameObject<ColorAnimRainbow>(m_lowerColorChange);
    m_lowerAddRainbow = OnSameObject<ColorAnimRainbow>(m_lowerAdd);
    m_targetRainbow = OnSameObject<ColorAnimRainbow>(m_targetColorChange);
    m_bonusBaseRainbow = OnSameObject<ColorAnimRainbow>(m_bonusBase);
}

void StageUIManager::AssignSprites() {
    auto imageOf = [](auto& part) -> engine::Image* { return part ? part->gameObject().template GetComponent<engine::Image>() : nullptr; };
    SetStageSprite(imageOf(m_frame), "flame");
    SetStageSprite(m_frameAdd.Get(), "flame");
    SetStageSprite(imageOf(m_frameOnAnim), "sidetri_on");
    for (const auto& smoke : m_smokeFrames1) SetStageSprite(smoke.Get(), "smoke_frame");
    for (const auto& smoke : m_smokeFrames2) SetStageSprite(smoke.Get(), "smoke_frame");
    if (m_point) SetStageSprite(m_point->GetComponentInChildren<engine::Image>(true), "R_hands");
    SetStageSprite(imageOf(m_boardAnim), "screen");
    SetStageSprite(m_lowerAdd.Get(), "screen");
    SetStageSprite(imageOf(m_pauseButton), "gf_pu");
    if (m_pauseButton && m_pauseButton->transform().childCount() > 0)
        SetStageSprite(m_pauseButton->transform().GetChild(0).gameObject().GetComponent<engine::Image>(), "stop");
    SetStageSprite(m_bonusGauge.Get(), "bonus_on");
    SetStageSprite(m_resultBack.Get(), "white");
}

// --- The per-frame refresh ---

void StageUIManager::Refresh(const StageView& stage) {
    // The unclamped ratio is compared because the clamped one stands still above 1: going from
    // 1.25 to 1.1 leaves the battery at 1 but must still change the percentage from 125 to 110.
    // Blinking and smoke are also reached only through this branch, so arming the blink takes
    // effect at the next change of time.
    if (stage.limitTimeRatioOrg != m_oldLimitTimeRatio) {
        RefreshTime(stage.limitTimeRatio, stage.limitTimeRatioOrg);
        m_oldLimitTimeRatio = stage.limitTimeRatioOrg;
    }
    // The remembered count starts at 99, so a first view with 0 kills already counts as a change
    // and writes the counter.
    if (stage.enemyCount != m_oldEnemyCount) {
        m_oldEnemyCount = stage.enemyCount;
        if (m_enemyNumber) m_enemyNumber->SetNumber(m_oldEnemyCount, false);
    }
    UpdatePoint(stage.isPlay);
}

void StageUIManager::RefreshTime(float ratio, float ratioOrg) {
    if (m_battery) m_battery->SetRatio(ratio);
    const std::pair<const engine::Ref<UIColorChange>&, const engine::Ref<ColorAnimRainbow>&> tinted[] = {
        {m_frameColorChange, m_frameRainbow}, {m_lowerColorChange, m_lowerRainbow}, {m_targetColorChange, m_targetRainbow}};
    // A running rainbow owns the colour of its object. Tinting by time is skipped while it is
    // enabled, or the two would overwrite each other.
    for (const auto& [change, rainbow] : tinted)
        if (change && !(rainbow && rainbow->enabled())) change->SetRatio(ratio);
    // Unclamped: above 100 after time was given back.
    SetText(m_timeText, std::to_string(static_cast<int>(std::floor(ratioOrg * 100.0f))) + "%");
    UpdateTimerBlink(ratio);
    UpdateSmokeFrames(ratio);
}

// Entries are null for parts that are missing, so each user has to check them. The pointers are
// fetched anew on each call and are not kept between frames.
std::array<UISinCurveAlphaAnim*, 5> StageUIManager::Blinkers() const {
    return {m_batteryBarAnim.Get(), m_boardAnim.Get(), m_frameAnim.Get(), m_frameOnAnim.Get(), m_frameOffAnim.Get()};
}

// Acts only when the ratio crosses the threshold, not on each change; enabling or stopping the
// blinkers is left alone while the side stays the same. While disarmed it returns before touching
// the remembered side.
void StageUIManager::UpdateTimerBlink(float ratio) {
    if (!m_isEnableTimerBlink) return;
    const bool blink = ratio < StageParamManager::BLINK_START_RATIO;
    if (blink != m_isTimerBlinkEnable) {
        for (UISinCurveAlphaAnim* blinker : Blinkers()) {
            // Time given back above the warning: the pictures must not stay half faded.
            if (!blink) StopBlinker(blinker);
            else if (blinker) blinker->SetEnabled(true);
        }
        if (blink && m_imageChild) SetAlpha(*m_imageChild, 1.0f);
    }
    m_isTimerBlinkEnable = blink;
}

void StageUIManager::ResetTimerBlink() {
    // Leaves m_isTimerBlinkEnable as it was; a caller that wants the blinking to start afresh
    // after arming must clear that flag too, as StartBonus does.
    for (UISinCurveAlphaAnim* blinker : Blinkers()) StopBlinker(blinker);
    m_isEnableTimerBlink = false;
}

void StageUIManager::UpdateSmokeFrames(float ratio) {
    SetShown(m_smokeFrameRoot1, ratio < SmokeTime1);
    SetShown(m_smokeFrameRoot2, ratio < SmokeTime2);
    auto fade = [this](const std::vector<engine::Ref<engine::Image>>& images, float alpha) {
        for (const auto& image : images) {
            if (!image) continue;
            image->SetColor({m_smokeColor.r, m_smokeColor.g, m_smokeColor.b, alpha});
        }
    };
    // Opacity grows linearly as time runs out. At ratio 0.125 the first layer is at (0.2 - 0.125)
    // / 0.1 = 0.75 of its full alpha, about 0.188, and the second at (0.15 - 0.125) / 0.05 = 0.5,
    // about 0.063. Both reach full strength at 0.1, and the clamp holds them there below it.
    if (ratio < SmokeTime1) fade(m_smokeFrames1, glm::mix(0.0f, SmokeAlpha1, std::clamp((SmokeTime1 - ratio) / SmokeLenght1, 0.0f, 1.0f)));
    if (ratio < SmokeTime2) fade(m_smokeFrames2, glm::mix(0.0f, SmokeAlpha2, std::clamp((SmokeTime2 - ratio) / SmokeLenght2, 0.0f, 1.0f)));
}

void StageUIManager::UpdatePoint(bool isPlay) {
    engine::GameObject* point = m_point.Get();
    if (!point) return;
    const InputManager* input = InputManager::I();
    if (isPlay && input && input->IsTouch()) {
        const glm::vec2 position = hud_layout::FingerMarkerPosition(glm::vec2(input->TouchPosition()), Screen());
        m_updatePos = {position, 0.0f};
        point->transform().SetLocalPosition(m_updatePos);
        // An open tutorial hides the marker even during a touch, yet its position keeps following
        // the finger, so it reappears in the right place.
        const TutorialManager* tutorial = TutorialManager::I();
        const bool show = !(tutorial && tutorial->IsOpen());
        if (show != m_isOldDispPoint) point->SetActive(show);
    } else if (m_isOldDispPoint) {
        point->SetActive(false);
    }
    // Read back from the object rather than from the decision above, so the next comparison starts
    // from its real state.
    m_isOldDispPoint = point->activeSelf();
}

// --- Screen layout ---

float StageUIManager::GetFov() const { return hud_layout::StageFieldOfView(Screen()); }

// Expects a camera that still has its full height: h = 1 gives y 0.5 and height 0.5. A camera
// already set to that result would give 0.25 and 0.75 instead, so a resize calls FitFrame alone.
engine::Rect StageUIManager::InitFrame(const engine::Camera& camera) {
    FitFrame();
    const float h = camera.rect().height;
    return engine::Rect{0.0f, h / 2.0f, 1.0f, 1.0f - h / 2.0f};
}

void StageUIManager::FitFrame() {
    // The canvas expands (StageHudBuilder): it fits the screen's height when the screen is 16:9 or
    // wider, its width when taller, and follows a resize by itself.
    if (engine::RectTransform* canvasRect = m_uiCanvas.Get())
        if (auto* canvas = canvasRect->gameObject().GetComponent<engine::Canvas>())
            canvas->UpdateLayout();  // the frame's height follows the canvas's size at once
    // Both anchors scale by the same factor: at k = 1 the frame sits at 560 and the top bar at
    // 640, at k = 1.25 they sit at 700 and 800.
    const float k = hud_layout::HeightStretch(Screen());
    if (m_frame) m_frame->transform().SetLocalPosition({0.0f, 560.0f * k, 0.0f});
    if (m_topRoot) m_topRoot->transform().SetLocalPosition({0.0f, 640.0f * k, 0.0f});
}

float StageUIManager::GetHeightRatio() const { return m_frame ? m_frame->size().y / FRAME_SIZE : 1.0f; }

// The frame's position is its top edge, so subtracting the height gives the bottom. With the
// nominal size that is 560 - 700 = -140, and the lowest pop-up start is 40.
float StageUIManager::PopupBottom() const {
    const float frameBottom = m_frame ? m_frame->transform().localPosition().y - m_frame->size().y : 560.0f - FRAME_SIZE;
    return frameBottom + POPUP_OVER_FRAME_BOTTOM;
}

// Goes from world to screen with the stage camera, then from screen to local points with the HUD
// camera. Without a run, a camera or a layout the result is the origin of the parent, not an
// error.
glm::vec3 StageUIManager::WorldToParent(glm::vec3 world, const engine::GameObject& part) const {
    const engine::Camera* camera = RunReports::IsValid() ? RunReports::I()->run().cam() : nullptr;
    const engine::Transform* parent = part.transform().parent();
    const engine::RectTransform* layout = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!layout) layout = m_uiCanvas.Get();
    glm::vec2 local{0.0f};
    if (camera && layout)
        engine::ScreenPointToLocalPointInRectangle(*layout, glm::vec2(camera->WorldToScreenPoint(world)), m_uiCamera.Get(),
                                                   local);
    return {local, 0.0f};
}

// --- Show or hide ---

void StageUIManager::ShowStageUI(bool isShow) {
    SetShown(m_topRoot, isShow);
    SetShown(m_bottomRoot, isShow);
    SetShown(m_frame, isShow);
}

// --- Score, combo ---

void StageUIManager::UpdateScore(std::int64_t score, bool isImmediate) {
    // The colour itself is the mode flag, set by ShowScore. A score sent while it is grey is
    // dropped, not stored, so the caller has to send it again after ShowScore(false).
    if (m_scoreHelper && m_scoreHelper->GetColor() == engine::colors::WHITE) m_scoreHelper->SetNumber(score, false, isImmediate);
}

void StageUIManager::ShowScore(bool isBonus) {
    if (m_scoreHelper) m_scoreHelper->SetColor(isBonus ? engine::colors::GREY : engine::colors::WHITE);
    SetShown(m_bonusText, !isBonus);
    SetShown(m_bonusScoreText, isBonus);
}

void StageUIManager::UpdateBonusScore(std::int64_t score, bool isImmediate) {
    if (m_bonusScoreText) m_bonusScoreText->SetNumber(score, isImmediate);
}

void StageUIManager::ShowEnemyScore(std::int64_t score, glm::vec3 pos, std::function<void(bool)> onComplete) {
    // A pop-up counts as free while its component is disabled; the first free one in the list is
    // taken.
    auto idle = std::find_if(m_enemyScores.begin(), m_enemyScores.end(),
                             [](const engine::Ref<UIEnemyScoreText>& popup) { return popup && !popup->enabled(); });
    if (idle == m_enemyScores.end()) return;
    bool isBonus = RunReports::IsValid() && RunReports::I()->run().IsBonus();
    UIEnemyScoreText& popup = **idle;
    // Kills that land together stack their numbers instead of piling them up, all below the top bar.
    std::vector<glm::vec2> showing;
    for (const engine::Ref<UIEnemyScoreText>& other : m_enemyScores)
        if (other && other->enabled()) showing.push_back(glm::vec2(other->startPos()));
    // While the bonus banner shows, its letters and its line keep the numbers out as numbers do.
    if (m_bonusStartRoot && m_bonusStartRoot->activeSelf()) {
        const glm::vec2 banner(m_bonusStartRoot->transform().localPosition());
        // The banner is stood in for by six points in two rows, at 20 above and 70 below its
        // position and at -200, 0 and 200 across, which SpreadPopup treats like numbers already
        // showing.
        for (float y : {20.0f, -70.0f})
            for (float x : {-200.0f, 0.0f, 200.0f}) showing.push_back(banner + glm::vec2(x, y));
    }
    // The upper limit rises with the screen's stretch, as the frame does; on a 16:9 screen starts
    // lie between 40 and 470.
    const float top = POPUP_TOP * hud_layout::HeightStretch(Screen());
    const glm::vec3 at(hud_layout::SpreadPopup(glm::vec2(WorldToParent(pos, popup.gameObject())), showing, top, PopupBottom()), 0.0f);
    // Enabled only after the place is chosen. Any earlier and the loop above would count this
    // pop-up's own previous start as taken. From here on it is busy for the next call.
    popup.SetEnabled(true);
    popup.StartAnim(score, at, isBonus, [onComplete = std::move(onComplete)](bool isBonus) {
        if (onComplete) onComplete(isBonus);
    });
}

void StageUIManager::ShowCombo(int showComboNum, glm::vec3 /*pos*/) {
    // ShowScreenShot moves this same root, so each call puts it back in its normal place.
    if (m_comboRoot) m_comboRoot->transform().SetLocalPosition(ComboPos);
    SetText(m_comboText, std::to_string(showComboNum));
    // Stopped before either branch: a pop still running could otherwise change a counter that was
    // just hidden, or compete with the new pop.
    StopRoutine(m_comboAnim);
    if (showComboNum <= 0) {
        SetShown(m_comboRoot, false);
        // A pop cut off midway does not restore the size by itself, so the text is set back to
        // normal here.
        if (m_comboText) m_comboText->transform().SetLocalScale(glm::vec3(1.0f));
        return;
    }
    m_comboAnim = StartRoutine(UpdateCombo(true));
}

void StageUIManager::SetComboEffect(bool isEnable, glm::vec3 pos) {
    engine::GameObject* effect = m_comboEffect.Get();
    if (!effect) return;
    // Placed before it is switched on, so the sparkle does not appear at its former spot.
    effect->transform().SetLocalPosition(WorldToParent(pos, *effect));
    effect->SetActive(isEnable);
}

void StageUIManager::StartAddTimeAnim(float addTime, glm::vec3 pos, std::function<void()> onChargeEnd) {
    // Only one charge runs at a time. Whatever the earlier one had left to do is abandoned,
    // including a callback it had not reached yet.
    StopRoutine(m_batteryAnim);
    m_batteryAnim = StartRoutine(updateAddTimeAnim(addTime, pos, std::move(onChargeEnd)));
}

// --- Bonus mode ---

void StageUIManager::StartBonus() {
    ResetTimerBlink();
    // ResetTimerBlink leaves this flag alone. If it stayed true through a bonus that ends with
    // time still low, UpdateTimerBlink would see no change and not restart the blinkers.
    m_isTimerBlinkEnable = false;
    m_isEnableTimerBlink = false;
    SetBonusLook(true);
    if (m_bonusGauge) m_bonusGauge->SetColor(StartBonusGaugeColor);
}

void StageUIManager::EndBonus(std::int64_t bonusScore, std::function<void()> onComplete) {
    for (const auto& text : m_comboTexts)
        if (text) text->SetColor(EndBonusComboColor);
    // Only arms the warning; the blinkers start at the next change of time, if the ratio is then
    // below the threshold.
    m_isEnableTimerBlink = true;
    SetBonusLook(false);
    if (m_bonusGauge) m_bonusGauge->SetColor(EndBonusGaugeColor);
    // Coloured after SetBonusLook(false), which ends the rainbow on this same object; a cycler
    // still running could overwrite the colour.
    if (m_bonusBase) m_bonusBase->SetColor(EndBonusGaugeColor);
    StartRoutine(UpdateBonusEndScore(bonusScore, std::move(onComplete)));
}

void StageUIManager::SetBonusLook(bool isBonus) {
    for (const auto& rainbow : {m_frameRainbow, m_frameAddRainbow, m_lowerRainbow, m_lowerAddRainbow, m_targetRainbow,
                                m_bonusBaseRainbow}) {
        if (!rainbow) continue;
        if (isBonus) rainbow->StartRainbow();
        else rainbow->EndRainbow();
    }
    SetShown(m_frameAdd, isBonus);
    SetShown(m_lowerAdd, isBonus);
}

void StageUIManager::ResetBonusScore() {
    UIScoreText* score = m_bonusScoreText.Get();
    if (!score) return;
    score->transform().SetLocalPosition(BonusScoreStartPos);
    if (score->m_text) SetAlpha(*score->m_text, 1.0f);
}

void StageUIManager::UpdateBonusGauge(float ratio) {
    if (!m_bonusGauge) return;
    engine::RectTransform& rect = m_bonusGauge->rectTransform();
    // Only the width follows the ratio, 0.5 giving 125 units. It is not clamped here, so the
    // caller keeps the ratio within 0 to 1.
    rect.SetSize({ratio * BONUS_GAUGE_WIDTH, rect.size().y});
}

void StageUIManager::ShowBonusStart(bool isShow) {
    SetShown(m_bonusStartRoot, isShow);
    StopRoutine(m_bonsuStart);
    if (isShow) {
        m_bonsuStart = StartRoutine(UpdateBonusStart());
        return;
    }
    // Hiding the root does not change its children's own switches, so texts and movers are turned
    // off one by one and the next banner starts with them all off.
    for (const auto& text : m_bonusStartTexts)
        if (text) text->SetEnabled(false);
    for (const auto& mover : m_bonusStartPoses)
        if (mover) mover->SetEnabled(false);
    SetShown(m_bonusScoreInfo, false);
}

// --- End of a run ---

void StageUIManager::UpdateEndEffect(float tiling) {
    engine::RawImage* effect = m_endEffect.Get();
    if (!effect) return;
    effect->material().mainTextureScale = glm::vec2(tiling);
    // The offset keeps the pattern's centre fixed: at coordinate 0.5 the sample is 0.5 * t + (1 -
    // t) / 2 = 0.5 for any tiling t. A tiling of 1 needs offset 0, and 201 needs -100.
    effect->material().mainTextureOffset = glm::vec2((1.0f - tiling) * 0.5f);
}

// Only a full picture shows the upper HUD and the combo. Turning the picture off hides them just
// as a plain one does and brings back only the damage texts, so the caller must show the upper HUD
// again itself.
void StageUIManager::ShowScreenShot(bool isShow, bool isSimple, int maxCombo) {
    const bool full = isShow && !isSimple;
    SetShown(m_topRoot, full);
    SetShown(m_comboRoot, full);
    ShowDamageText(!isShow);
    if (m_comboRoot) m_comboRoot->transform().SetLocalPosition(full ? glm::vec3(0.0f, -150.0f, 0.0f) : glm::vec3(0.0f));
    if (full) SetText(m_comboText, std::to_string(maxCombo));
}

void StageUIManager::SetResult(std::int64_t score, int kill, int combo, int bonus, bool isScoreBest, bool isKillBest,
                               bool isComboBest, bool isBonusBest) {
    if (m_resultHelper) m_resultHelper->SetResult(score, kill, combo, bonus, isScoreBest, isKillBest, isComboBest, isBonusBest);
}

void StageUIManager::OneGameEndStart() { MenuUIManager::I()->OneGameEndStart(); }

void StageUIManager::ShowGold(bool isShow) {
    // Without a result panel nothing further happens, and the menu is not updated either.
    if (!m_resultHelper) return;
    m_resultHelper->ShowGold(isShow);
    if (!SaveDataManager::IsValid()) return;
    SetGold(SaveDataManager::I()->gold());
    if (MenuUIManager::IsValid()) MenuUIManager::I()->SetDress(SaveDataManager::I()->starNum());
}

void StageUIManager::SetGold(std::int64_t gold) {
    if (m_resultHelper) m_resultHelper->SetGold(gold);
    if (MenuUIManager::IsValid() && SaveDataManager::IsValid()) MenuUIManager::I()->SetGold(SaveDataManager::I()->gold());
}

// --- Item buttons ---

void StageUIManager::InitWideItem() {
    // CallItem skips the call when the helper is absent, so a HUD without this button ignores it;
    // the laser button and the inline item calls in the header work the same way.
    CallItem(m_wideItemHelper, [](UIItemHelper& item) { item.Init("item_on_wide", "light_icon"); });
}

void StageUIManager::InitLaserItem() {
    CallItem(m_laserItemHelper, [](UIItemHelper& item) { item.Init("item_on_laser", "laser_icon"); });
}

}  // namespace vellomir
