/*
 * Answers the bot's questions about the screen by looking up live UI objects and stage managers
 * and copying what they show into plain values. Nearly all UI answers pass through one visibility
 * test: the object must be active and its root canvas enabled, and its centre is then projected
 * through that canvas's camera to a screen point. Figures are parsed from the displayed texts, so
 * a hidden or digitless text gives no value rather than zero. Nothing is cached between calls, so
 * each answer holds only for the moment it was asked. Managers are tested with IsValid before they
 * are used, because a scene may run without them.
 */
#include "game/bot/ScreenReading.h"

#include <cctype>
#include <charconv>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/base/LocalizedText.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/hud/StageUIManager.h"
#include "game/hud/UIItemHelper.h"
#include "game/light/StageLightManager.h"
#include "game/menu/LanguageHelper.h"
#include "game/menu/MenuUIManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialUIManager.h"

namespace vellomir {

namespace {

// Covers the button's own state only. A button on a hidden canvas still passes, so callers also
// need CentreOnScreen to give a point.
bool IsPressable(const engine::Button& button, std::string_view name) {
    return button.gameObject().name() == name && button.interactable() && button.isActiveAndEnabled() &&
           !button.gameObject().IsDestroying();
}

// Where on the screen the centre of a UI object is; none when its canvas is hidden.
std::optional<glm::vec2> CentreOnScreen(const engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    // An object without a RectTransform takes the same way out as one with no canvas: no point.
    engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
    auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their average is the centre wherever the pivot
    // sits: (0,0) and (4,2) give (2,1).
    glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    return engine::WorldToScreenPoint(canvas->renderingCamera(), centre);
}

std::optional<glm::vec2> CentreOnScreen(const engine::Button& button) { return CentreOnScreen(button.gameObject()); }

// Accepts null, so callers can pass an unset reference straight in. The canvas test is needed as
// well because an active object may sit under a disabled canvas.
bool IsShown(const engine::Component* part) { return part && part->gameObject().activeInHierarchy() && CentreOnScreen(part->gameObject()); }

// The number a shown text holds; none when it is hidden or holds none.
std::optional<std::int64_t> ShownNumber(const engine::Ref<engine::Text>& text) {
    return IsShown(text.Get()) ? ReadNumber(text.Get()) : std::nullopt;
}

// A result row: its value in whichever style it is shown.
std::optional<std::int64_t> RowValue(const UIResultHelper::ResultText& row) {
    // The plain style wins; the best style is read only when the plain text is hidden or holds no
    // number.
    if (std::optional<std::int64_t> plain = ShownNumber(row.m_number)) return plain;
    return ShownNumber(row.m_best);
}

}  // namespace

std::optional<glm::vec2> ShownButtonCentre(const engine::Button& button) { return CentreOnScreen(button); }

// Counts the matches in the shown list first, so the usual cases of none or one finish without
// walking the world. Only a repeated name needs the world's order to decide between them.
std::optional<glm::vec2> FindShownButton(std::string_view name) {
    const engine::Button* only = nullptr;
    int count = 0;
    for (const engine::Ref<engine::Button>& ref : engine::Button::ShownButtons())
        if (const engine::Button* button = ref.Get(); button && IsPressable(*button, name) && CentreOnScreen(*button)) {
            // Overwritten by each match, so it identifies the button only when count ends at 1.
            only = button;
            ++count;
        }
    if (count == 1) return CentreOnScreen(*only);
    if (count == 0) return std::nullopt;
    // Several up with one name: the first in the world's order, as a person scanning the screen
    // would settle on (rare, so the walk is affordable here).
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
        if (IsPressable(*button, name))
            if (auto centre = CentreOnScreen(*button)) return centre;
    return std::nullopt;
}

std::optional<ItemButtonView> ReadItemButton(std::string_view name) {
    for (const engine::Ref<engine::Button>& ref : engine::Button::ShownButtons()) {
        const engine::Button* button = ref.Get();
        if (!button || !IsPressable(*button, name)) continue;
        auto* item = button->gameObject().GetComponent<UIItemHelper>();
        std::optional<glm::vec2> point = CentreOnScreen(*button);
        // A namesake without an item helper, or on a hidden canvas, is passed over and the search
        // goes on.
        if (!item || !point) continue;
        ItemButtonView view;
        view.point = *point;
        view.isOn = item->m_on && item->m_on->gameObject().activeInHierarchy();
        // The gauge belongs to whichever image matches the on state, and its height stands for the
        // time left: height 0 means none. An unset image also reads as no time.
        const engine::Ref<engine::Image>& gauge = view.isOn ? item->m_on : item->m_off;
        view.hasTime = gauge && gauge->rectTransform().size().y > 0.0f;
        return view;
    }
    return std::nullopt;
}

std::optional<glm::vec2> FindShownButtonNear(glm::vec2 point, float reach) {
    std::optional<glm::vec2> nearest;
    for (const engine::Ref<engine::Button>& ref : engine::Button::ShownButtons()) {
        const engine::Button* button = ref.Get();
        if (!button || !button->interactable() || !button->isActiveAndEnabled()) continue;
        const std::optional<glm::vec2> centre = CentreOnScreen(*button);
        // The limit is inclusive, and on equal distances the button listed first stays. With reach
        // 50 and centres 30 and 20 pixels away, the one at 20 is returned.
        if (!centre || glm::length(*centre - point) > reach) continue;
        if (!nearest || glm::length(*centre - point) < glm::length(*nearest - point)) nearest = centre;
    }
    return nearest;
}

// Finds the first digit, takes a minus sign directly before it, and parses until the digits stop:
// "Lv5" gives 5 and "-3G" gives -3. A number too large for 64 bits gives none, and later digits
// are not tried.
std::optional<std::int64_t> ReadNumber(const engine::Text* text) {
    if (!text) return std::nullopt;
    const std::string& shown = text->text();
    const char* end = shown.data() + shown.size();
    for (const char* at = shown.data(); at != end; ++at) {
        // The cast matters: isdigit is undefined for negative char values, which the bytes of
        // non-ASCII text can be.
        if (!std::isdigit(static_cast<unsigned char>(*at))) continue;
        const char* from = at != shown.data() && at[-1] == '-' ? at - 1 : at;
        std::int64_t number = 0;
        if (std::from_chars(from, end, number).ec != std::errc{}) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

bool IsRunShown() {
    if (!StageUIManager::IsValid()) return false;
    const engine::Button* pause = StageUIManager::I()->parts().m_pauseButton.Get();
    return IsShown(pause);
}

std::optional<ResultView> ReadResult() {
    if (!StageUIManager::IsValid()) return std::nullopt;
    const UIResultHelper* panel = StageUIManager::I()->parts().m_resultHelper.Get();
    // The gold root must be up as well as the panel, so a panel still without its gold part gives
    // no result.
    if (!IsShown(panel) || !IsShown(panel->m_goldRoot.Get())) return std::nullopt;
    const std::optional<std::int64_t> score = RowValue(panel->m_scoreText), kills = RowValue(panel->m_killText),
                                      combo = RowValue(panel->m_comboText), bonus = RowValue(panel->m_bonusText),
                                      stage = ShownNumber(panel->m_stageText), gold = ShownNumber(panel->m_goldText);
    std::array<std::optional<std::int64_t>, 3> levels;
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = ShownNumber(panel->m_levelTexts[i]);
    // All or nothing: one unread figure rejects the whole result. RunRecorder keeps its pending
    // run time in that case and asks again next frame.
    if (!score || !kills || !combo || !bonus || !stage || !gold || !levels[0] || !levels[1] || !levels[2]) return std::nullopt;
    ResultView view;
    view.score = *score;
    view.kills = static_cast<int>(*kills);
    view.maxCombo = static_cast<int>(*combo);
    view.bonusCount = static_cast<int>(*bonus);
    view.stage = static_cast<int>(*stage);
    view.damageLevel = static_cast<int>(*levels[0]);
    view.wideLevel = static_cast<int>(*levels[1]);
    view.laserLevel = static_cast<int>(*levels[2]);
    view.gold = *gold;
    return view;
}

std::optional<int> ReadStars() {
    if (!MenuUIManager::IsValid()) return std::nullopt;
    const UIEndButtonHelper* row = MenuUIManager::I()->m_endButtonHelper.Get();
    if (!row) return std::nullopt;
    // The badge's own visibility is tested here, so a row that exists but is hidden gives none.
    const std::optional<std::int64_t> stars = ShownNumber(row->m_starNum);
    return stars ? std::optional<int>(static_cast<int>(*stars)) : std::nullopt;
}

std::optional<int> ReadLanguageChooser() {
    const LanguageHelper* chooser = engine::FindObjectOfType<LanguageHelper>();
    if (!chooser) return std::nullopt;
    // Tests each mark's own active flag, not its parents'. The lowest marked index wins, and a
    // chooser with no mark set reads as English.
    for (int i = 0; i < LanguageHelper::LANGUAGE_COUNT; ++i)
        if (const engine::GameObject* mark = chooser->m_marks[i].Get(); mark && mark->activeSelf()) return i;
    return LocalizedText::ENGLISH;
}

TutorialView ReadTutorial() {
    TutorialView view;
    if (!TutorialUIManager::IsValid()) return view;
    const TutorialUIManager& tutorial = *TutorialUIManager::I();
    if (const engine::GameObject* window = tutorial.m_talkWindow.Get();
        window && window->activeInHierarchy() && CentreOnScreen(*window)) {
        view.isTalk = true;
        // The small tolerance accepts a scale that settles just under 1, while 0.95 still counts
        // as opening.
        view.isTalkOpen = window->transform().localScale().x >= 0.999f;  // it pops open from smaller
    }
    // Read independently of the talk window, so a view can hold both. The point is the arrow's
    // transform position, not the centre of its rectangle.
    if (const engine::GameObject* arrow = tutorial.m_arrowRoot.Get(); arrow && arrow->activeInHierarchy()) {
        auto* rect = arrow->GetComponent<engine::RectTransform>();
        engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
        if (canvas && canvas->isActiveAndEnabled())
            view.arrow = engine::WorldToScreenPoint(canvas->renderingCamera(), arrow->transform().position());
    }
    return view;
}

// The caller reuses one view, so every field is reset before the early return; otherwise a scene
// without a stage would keep the last stage's ghosts and flags.
void ReadStage(StageView& view) {
    view.isStage = false;
    view.isRunUnderWay = false;
    view.isPlaying = false;
    view.isResultMenu = false;
    view.isLesson = false;
    view.light = glm::vec2(0.0f);
    view.ghosts.clear();
    // Taken from a fresh view, so the default stays defined in one place, the header.
    view.unitsPerPixel = StageView{}.unitsPerPixel;
    // All four managers are required before isStage is set, which lets the code below use them
    // without further tests.
    if (!StageManager::IsValid() || !StageLightManager::IsValid() || !StageEnemyManager::IsValid() || !StageUIManager::IsValid())
        return;
    const StageManager& stage = *StageManager::I();
    view.isStage = true;
    using PHASE = StageManager::PHASE;
    const PHASE phase = stage.phase();
    const StageHudParts& hud = StageUIManager::I()->parts();
    view.isRunUnderWay = IsShown(hud.m_pauseButton.Get());
    // An unset pause menu counts as closed, so the run then reads as being played.
    view.isPlaying = view.isRunUnderWay && !(hud.m_pauseMenu && hud.m_pauseMenu->activeInHierarchy());
    view.isResultMenu = MenuUIManager::IsValid() && IsShown(MenuUIManager::I()->m_endButtonHelper.Get());
    // The phase is the one thing here taken from the controller's state, and it does not depend on
    // the pause button being up.
    view.isLesson = phase == PHASE::TOUCH || phase == PHASE::SWIPE;
    view.light = glm::vec2(StageLightManager::I()->LightPos());
    // The ratio is in thousandths of a stage unit per pixel: 40 would give 0.04.
    view.unitsPerPixel = stage.MOVE_LIGHT_RATIO() / 1000.0f;
    const StageEnemyManager& enemies = *StageEnemyManager::I();
    // The list is rebuilt on every call, leaving out references that no longer resolve and ghosts
    // already dying.
    for (const engine::Ref<EnemyBase>& ref : enemies.EnemyRefs())
        if (const EnemyBase* enemy = ref.Get(); enemy && !enemy->isPreDeath())
            view.ghosts.push_back(glm::vec2(enemy->transform().position()));
    // The lesson's ghost stands outside the live list (it must never end a stage), so before the
    // first run the ghosts are read off the stage itself.
    if (phase == PHASE::SWIPE && enemies.m_enemyRoot)
        for (int i = 0; i < enemies.m_enemyRoot->childCount(); ++i)
            if (const auto* enemy = enemies.m_enemyRoot->GetChild(i).gameObject().GetComponent<EnemyBase>();
                enemy && enemy->gameObject().activeInHierarchy() && !enemy->isPreDeath())
                view.ghosts.push_back(glm::vec2(enemy->transform().position()));
}

}  // namespace vellomir
