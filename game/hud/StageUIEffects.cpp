// The timed effects of the stage HUD. Each runs its first step when started and then one step per
// frame (or after a wait); a timed phase applies its rule while the clock is inside it, and the
// value it ends on is set explicitly after it where the look depends on it.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/hud/HudLayout.h"
#include "game/hud/StageUIManager.h"
#include "game/hud/TimedPhase.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundManager.h"
#include "game/tuning/StageParamManager.h"
#include "game/ui_anim/Easing.h"
#include "game/ui_anim/GraphicColor.h"

namespace vellomir {
namespace {

// The ratio is clamped, so a phase that overruns its time cannot push a value past its end.
float Lerp(float a, float b, float r) { return glm::mix(a, b, std::clamp(r, 0.0f, 1.0f)); }

// Either image may be missing; the other still gets the alpha.
void SetAlphas(engine::Image* first, engine::Image* second, float alpha) {
    if (first) SetAlpha(*first, alpha);
    if (second) SetAlpha(*second, alpha);
}

// Silent unless both managers exist, since the save data supplies the sound setting passed along.
void PlayCharge() {
    SoundManager* sound = SoundManager::I();
    SaveDataManager* save = SaveDataManager::I();
    if (sound && save) sound->PlaySe(SeId::Charge, save->seOnOff() == 1, SoundManager::SHARED_CHANNEL, false, 0.8f);
}

// "+n%": the time given back as a whole percentage of the limit.
std::string AddTimeLabel(float addTime) {
    StageParamManager* params = StageParamManager::I();
    const float limit = params ? params->LIMIT_TIME() : 0.0f;
    // Rounded down: 4.5 given back of a limit of 60 is 7.5 percent and shows as "+7%". A missing
    // manager or a zero limit gives 0 instead of a division by zero.
    const int percent = limit > 0.0f ? static_cast<int>(std::floor(addTime / limit * 100.0f)) : 0;
    return "+" + std::to_string(percent) + "%";
}

}  // namespace

// Plays one charge from start to finish: after a wait the battery fades in at the given world
// position, flies to AddTimeEndPos and fades out, and then the sound, the label and the callback
// come together. The parts are tested at each use, so a missing one drops its own visuals while
// the timing and the callback stay the same.
engine::Routine StageUIManager::updateAddTimeAnim(float addTime, glm::vec3 pos, std::function<void()> onChargeEnd) {
    co_await engine::Seconds{AddTimeTime1};
    SetShown(m_addTimeRoot, true);
    // The "+n%" of a charge this one cut short goes now: it would ride along from the ghost and sat
    // on the bonus banner's letters. This charge shows its own when it lands.
    SetShown(m_addTimeText, false);
    // Converted once, after the first wait, into the space of the root's parent. The flight below
    // starts from this stored point, so later camera movement does not shift it.
    glm::vec3 start = m_addTimeRoot ? WorldToParent(pos, *m_addTimeRoot) : glm::vec3(0.0f);
    start.y += AddTimeOffsetY;
    if (m_addTimeRoot) m_addTimeRoot->transform().SetLocalPosition(start);

    for (TimedPhase phase(AddTimeTime2); phase.Running(); co_await engine::NextFrame{})
        SetAlphas(m_addTimeBattery.Get(), m_addTimeBar.Get(), Easing::Cubic::Out(phase.Ratio(), 0.0f, 1.0f));
    // The last frame inside the phase may fall short of ratio 1, so full opacity is set here
    // before the hold.
    SetAlphas(m_addTimeBattery.Get(), m_addTimeBar.Get(), 1.0f);
    co_await engine::Seconds{AddTimeTime3};

    for (TimedPhase phase(AddTimeTime4); phase.Running(); co_await engine::NextFrame{}) {
        const float t = Easing::Cubic::Out(phase.Ratio(), 0.0f, 1.0f);
        // Mixes from the fixed start with an eased ratio rather than from the current position, so
        // the path does not depend on the frame rate.
        if (m_addTimeRoot) m_addTimeRoot->transform().SetLocalPosition(glm::mix(start, AddTimeEndPos, t));
    }
    if (m_addTimeRoot) m_addTimeRoot->transform().SetLocalPosition(AddTimeEndPos);
    co_await engine::Seconds{AddTimeTime5};

    for (TimedPhase phase(AddTimeTime6); phase.Running(); co_await engine::NextFrame{})
        SetAlphas(m_addTimeBattery.Get(), m_addTimeBar.Get(), Easing::Cubic::Out(phase.Ratio(), 1.0f, 0.0f));
    SetAlphas(m_addTimeBattery.Get(), m_addTimeBar.Get(), 0.0f);

    PlayCharge();
    if (m_addTimeText) {
        m_addTimeText->SetText(AddTimeLabel(addTime));
        m_addTimeText->gameObject().SetActive(true);
    }
    // Called when the battery has faded, before the label's display time, so the caller need not
    // wait for the text to go. A routine stopped before this point never calls it.
    if (onChargeEnd) onChargeEnd();
    co_await engine::Seconds{StageParamManager::ADD_TIME_EFFECT_TEXT_TIME};
    SetShown(m_addTimeRoot, false);
    SetShown(m_addTimeText, false);
}

// Pops the combo text: it grows from 0 to twice its size, then settles at 1. isShow decides only
// the root's visibility; the scaling runs either way.
engine::Routine StageUIManager::UpdateCombo(bool isShow) {
    auto setScale = [this](float s) {
        m_comboScale = {s, s, 1.0f};
        if (m_comboText) m_comboText->transform().SetLocalScale(m_comboScale);
    };
    // Zero comes before the root is shown, so the text does not appear for a moment at the scale a
    // previous run left.
    setScale(0.0f);
    SetShown(m_comboRoot, isShow);
    for (TimedPhase phase(ComboTime1); phase.Running(); co_await engine::NextFrame{}) setScale(Lerp(0.0f, 2.0f, phase.Ratio()));
    for (TimedPhase phase(ComboTime2); phase.Running(); co_await engine::NextFrame{}) setScale(Lerp(2.0f, 1.0f, phase.Ratio()));
    setScale(1.0f);
}

namespace {

// The item reference is a by-value parameter, so it lives in the routine's own frame, and it is
// tested again after every wait.
engine::Routine FillItemGauge(engine::Ref<UIItemHelper> item, float duration) {
    for (TimedPhase phase(duration); phase.Running(); co_await engine::NextFrame{})
        if (item) item->UpdateRatio(phase.Ratio());
    if (item) item->UpdateRatio(1.0f);
}

}  // namespace

// Not a coroutine itself: it hands back the gauge routine for the caller to run.
engine::Routine StageUIManager::UpdateAnimItemUseWide() { return FillItemGauge(m_wideItemHelper, ItemUseTime); }

engine::Routine StageUIManager::UpdateAnimItemUseLaser() { return FillItemGauge(m_laserItemHelper, ItemUseTime); }

// Sends the bonus score toward the main score, fades it there, then hides and resets it. The
// callback comes last, so whatever it starts runs after the reset.
engine::Routine StageUIManager::UpdateBonusEndScore(std::int64_t bonusScore, std::function<void()> onComplete) {
    co_await engine::Seconds{BonusEndTime1};
    // The target depends on the digit count: 1250 has four digits, so it ends three digit steps
    // before BonusEndPosX.
    const float endX = hud_layout::DigitAlignedX(bonusScore, BonusEndPosX, BonusEndPosXOneDigit);
    for (TimedPhase phase(BonusEndTime2); phase.Running(); co_await engine::NextFrame{}) {
        const float r = phase.Ratio();
        m_bonusEndPos = {Lerp(0.0f, endX, r), Lerp(BonusEndPosY1, BonusEndPosY2, r), 0.0f};
        if (m_bonusScoreText) m_bonusScoreText->transform().SetLocalPosition(m_bonusEndPos);
    }
    if (m_bonusScoreText) m_bonusScoreText->transform().SetLocalPosition({endX, BonusEndPosY2, 0.0f});
    for (TimedPhase phase(BonusEndTime3); phase.Running(); co_await engine::NextFrame{})
        if (m_bonusScoreText && m_bonusScoreText->m_text) SetAlpha(*m_bonusScoreText->m_text, Lerp(1.0f, 0.0f, phase.Ratio()));
    ShowScore(false);
    ResetBonusScore();
    if (onComplete) onComplete();
}

// Brings the banner's texts in one after another, each taking BonusStartTime1, so the entrance
// lasts that time multiplied by the number of texts. Then all of them hold and fade together.
engine::Routine StageUIManager::UpdateBonusStart() {
    if (m_bonusStartInfoText) SetAlpha(*m_bonusStartInfoText, 0.0f);
    const std::size_t count = m_bonusStartTexts.size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::Ref<engine::Text> text = m_bonusStartTexts[i];
        // The list of movers may be shorter than the list of texts; a text without one just fades
        // in.
        engine::Ref<UIPingPongPosAnim> mover = i < m_bonusStartPoses.size() ? m_bonusStartPoses[i] : nullptr;
        if (text) text->SetEnabled(true);
        if (mover) {
            mover->SetEnabled(true);
            mover->Restart();
        }
        for (TimedPhase phase(BonusStartTime1); phase.Running(); co_await engine::NextFrame{}) {
            const float alpha = Lerp(0.0f, 1.0f, phase.Ratio());
            if (text) SetAlpha(*text, alpha);
            // The index counts from zero, so with fewer than three texts this branch never runs.
            if (i == 2) {  // the info line comes in with the third text
                SetShown(m_bonusScoreInfo, true);
                if (m_bonusStartInfoText) SetAlpha(*m_bonusStartInfoText, alpha);
            }
        }
    }
    // Each text's fade may have stopped just below full alpha, so all are evened out before the
    // hold.
    for (const auto& text : m_bonusStartTexts)
        if (text) SetAlpha(*text, 1.0f);
    for (const auto& mover : m_bonusStartPoses) {
        if (!mover) continue;
        const glm::vec3 at = mover->transform().localPosition();
        // The movers stop at different points of their swing. Setting y to 0 lines the letters up
        // again, while x and z keep each one's own place.
        mover->transform().SetLocalPosition({at.x, 0.0f, at.z});
        mover->SetEnabled(false);
    }
    co_await engine::Seconds{BonusStartTime2};
    for (TimedPhase phase(BonusStartTime3); phase.Running(); co_await engine::NextFrame{})
        for (const auto& text : m_bonusStartTexts)
            if (text) SetAlpha(*text, Lerp(1.0f, 0.0f, phase.Ratio()));
    // Runs only after the fade, so the banner is not cut off while still visible.
    ShowBonusStart(false);
}

}  // namespace vellomir
