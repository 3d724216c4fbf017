/*
 * Runs the result panel: SetResult clears it and starts a routine that shows one row, plays a
 * sound and waits, until the score closes the reveal. SkipResult never touches the rows itself; it
 * changes the skip speed or the end flag, which the routine picks up through its waits. The gold
 * and run line setters work apart from the reveal and write straight to the scene's parts, passing
 * over empty references.
 */
#include "game/hud/UIResultHelper.h"

#include <string>

#include "engine/core/Time.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundManager.h"
#include "game/ui_kit/LocalizedLabel.h"

namespace vellomir {
namespace {

template <class T>
void Show(const engine::Ref<T>& part, bool isShow) {
    if (T* found = part.Get()) found->gameObject().SetActive(isShow);
}

// A game object is switched directly, without the step through a component. For such a reference
// the compiler prefers this overload to the template.
void Show(const engine::Ref<engine::GameObject>& part, bool isShow) {
    if (engine::GameObject* found = part.Get()) found->SetActive(isShow);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* found = text.Get()) found->SetText(value);
}

}  // namespace

void UIResultHelper::SetResult(std::int64_t score, int kill, int combo, int bonus, bool isScoreBest, bool isKillBest,
                               bool isComboBest, bool isBonusBest) {
    m_isResultEnd = false;
    for (const ResultText* row : {&m_scoreText, &m_killText, &m_comboText, &m_bonusText}) HideRow(*row);
    Show(m_scoreBestMoji, false);
    ShowGold(false);
    Show(m_skipButton, true);
    UpdateGoldAnim(false, glm::vec3(0.0f), 0, 0.0f, 1.0f);
    // Speed and end flag must be back at their start values before the routine starts, since its
    // waits read both; a leftover end flag would show every row at once.
    m_skipSpeed = 1.0f;
    // Stops a reveal still under way, so that two routines never write the same rows.
    StopRoutine(m_reveal);
    m_reveal = StartRoutine(updateResult(score, kill, combo, bonus, isScoreBest, isKillBest, isComboBest, isBonusBest));
}

// Once the reveal has ended (the second skip) no wait suspends, so every row left appears in that frame.
engine::Routine UIResultHelper::updateResult(std::int64_t score, int kill, int combo, int bonus, bool isScoreBest,
                                             bool isKillBest, bool isComboBest, bool isBonusBest) {
    // The five waits add up to 1.8 seconds at normal speed, or 0.6 if all of them begin at triple
    // speed.
    if (!m_isResultEnd) co_await Wait(FIRST_WAIT);
    ShowRow(m_killText, kill, isKillBest);
    PlayResultSe(false);
    if (!m_isResultEnd) co_await Wait(ROW_WAIT);
    ShowRow(m_comboText, combo, isComboBest);
    PlayResultSe(false);
    if (!m_isResultEnd) co_await Wait(ROW_WAIT);
    ShowRow(m_bonusText, bonus, isBonusBest);
    PlayResultSe(false);
    if (!m_isResultEnd) co_await Wait(BONUS_WAIT);
    ShowRow(m_scoreText, score, isScoreBest);
    Show(m_scoreBestMoji, isScoreBest);
    PlayResultSe(isScoreBest);
    if (!m_isResultEnd) co_await Wait(SCORE_WAIT);
    Show(m_skipButton, false);
    m_isResultEnd = true;
}

// The end time is fixed when the wait begins: a row wait of 0.3 takes 0.1 seconds at speed 3, but
// a first press during it leaves it as it is. The end flag is tested again at each check, so a
// second press also ends the current wait.
engine::WaitUntil UIResultHelper::Wait(float seconds) {
    // With the scheduler's tolerance, so a wait of whole frames ends on its frame.
    const double until = engine::Time::timeAsDouble() + seconds / m_skipSpeed;
    engine::Ref<UIResultHelper> self(this);
    return engine::WaitUntil{[self, until] { return !self || self->m_isResultEnd || engine::Time::timeAsDouble() + 1e-6 >= until; }};
}

// The second press only sets the flag, so IsResultEnd can be true shortly before the routine has
// shown the remaining rows and hidden the button.
void UIResultHelper::SkipResult() {
    if (m_skipSpeed <= 1.0f) m_skipSpeed = SKIP_SPEED;
    else if (m_skipSpeed >= SKIP_SPEED) m_isResultEnd = true;
}

void UIResultHelper::ShowRow(const ResultText& row, std::int64_t value, bool isBest) {
    const std::string text = std::to_string(value);
    Show(row.m_title, true);
    SetText(row.m_number, text);
    // Exactly one of the plain and best styles is shown, though both receive the value.
    Show(row.m_number, !isBest);
    SetText(row.m_best, text);
    SetText(row.m_best2, text);
    Show(row.m_best, isBest);
}

void UIResultHelper::HideRow(const ResultText& row) {
    Show(row.m_title, false);
    Show(row.m_number, false);
    Show(row.m_best, false);
}

void UIResultHelper::PlayResultSe(bool isBest) {
    if (!SoundManager::IsValid() || !SaveDataManager::IsValid()) return;
    SoundManager::I()->PlaySe(isBest ? SeId::Best : SeId::Result, SaveDataManager::I()->seOnOff() == 1, -1, false, 1.0f);
}

void UIResultHelper::SetRunLine(const RunLine& run) {
    // Stored before the refresh because the stage label draws on runLine().
    m_runLine = run;
    if (engine::Text* stage = m_stageText.Get())
        if (auto* label = stage->gameObject().GetComponent<ui::LocalizedLabel>()) label->Refresh();
    // The order must match m_levelTexts: damage, wide, laser.
    const std::array<int, 3> levels{run.damageLevel, run.wideLevel, run.laserLevel};
    for (std::size_t i = 0; i < levels.size(); ++i) SetText(m_levelTexts[i], "Lv" + std::to_string(levels[i]));
}

void UIResultHelper::ShowGold(bool isShow) { Show(m_goldRoot, isShow); }

void UIResultHelper::SetGold(std::int64_t gold) { SetText(m_goldText, std::to_string(gold)); }

void UIResultHelper::UpdateGoldAnim(bool isEnable, glm::vec3 pos, std::int64_t gold, float alpha, float scale) {
    Show(m_goldAnimRoot, isEnable);
    if (engine::GameObject* root = m_goldAnimRoot.Get()) {
        root->transform().SetLocalPosition(pos);
        m_scale = glm::vec3(scale, scale, 1.0f);
        root->transform().SetLocalScale(m_scale);
    }
    if (engine::Text* text = m_goldAnimText.Get()) {
        text->SetText(std::to_string(gold));
        // Starts from the text's current colour, so only its alpha changes.
        m_color = text->color();
        m_color.a = alpha;
        text->SetColor(m_color);
    }
}

}  // namespace vellomir
