// The settings card: music and effects with their states, achievements and the leaderboard, the
// language and the privacy policy, and the way back to the title behind a question; and the
// language chooser, each language named in its own writing.
#include "game/menu/SettingPanelBuilder.h"

#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/UiScale.h"
#include "game/menu/LanguageHelper.h"
#include "game/menu/MenuUIManager.h"
#include "game/menu/StageSettingManager.h"
#include "game/menu/UISettingHelper.h"
#include "game/services/Production.h"
#include "game/ui_kit/LocalizedLabel.h"
#include "game/ui_kit/UiPiece.h"
#include "game/ui_kit/Widgets.h"

namespace vellomir {
namespace {

using Key = std::string_view (*)(int);
using Handler = void (StageSettingManager::*)();

const engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color GOLD{1.0f, 0.82f, 0.3f, 1.0f};
const engine::Color STATE_ON{0.55f, 1.0f, 0.6f, 1.0f};
// Shared by the settings buttons, the question's card and the chooser's card, so another picture
// here changes all of them.
const ui::AtlasPicture CARD{"MenuMain", "gf_pu"};
const ui::AtlasPicture FRAME{"MenuMain", "select_frame"};

// Turns a StageSettingManager method into a button callback. The manager is looked up at each
// press and not when the panel is built, so the panel may be built first, and a press while there
// is no manager does nothing.
std::function<void()> Press(Handler handler) {
    return [handler] {
        if (StageSettingManager::IsValid()) (StageSettingManager::I()->*handler)();
    };
}

engine::Text& Label(engine::Transform& parent, const char* name, glm::vec2 at, glm::vec2 size, Key key, int fontSize,
                    engine::Color color = engine::colors::WHITE) {
    // The text starts empty because its words come from key, which turns a language index into a
    // string.
    return ui::Localize(ui::Piece(parent, name).At(at).Size(size).Text("", fontSize, color), key);
}

// A settings button: its picture above its label, and the state text in its corner where it has one.
UISettingHelper::ShopButton BuildButton(engine::Transform& card, const char* name, glm::vec2 at, glm::vec2 size,
                                         const char* icon, Key key, Handler handler, bool hasState = false) {
    engine::Button& button = ui::Piece(card, name).At(at).Size(size).Atlas(CARD).ClickSound().Button(Press(handler));
    // In a button 160 high, the picture spans -14 to 58 and the label below spans -66 to -22,
    // which leaves 8 units between them.
    ui::Piece(button.transform(), "Icon").At({0.0f, 22.0f}).Size({72.0f, 72.0f}).Atlas({"MenuMain", icon}).Image();
    Label(button.transform(), "Label", {0.0f, -44.0f}, {size.x - 12.0f, 44.0f}, key, 25);
    UISettingHelper::ShopButton made{&button, {}};
    // The offset is taken from the button's right edge: at width 270 the centre is 135 - 44 = 91,
    // so the text ends at 131, 4 units inside. "ON" is only the starting text. Without hasState,
    // OnOff stays empty, so code that uses it must check first.
    if (hasState)
        made.OnOff = &ui::Piece(button.transform(), "OnOff").At({size.x * 0.5f - 44.0f, 46.0f}).Size({80.0f, 40.0f}).Text("ON", 28, STATE_ON);
    return made;
}

// The question before the title: yes goes back, close stays.
engine::GameObject& BuildTitleDialog(engine::Transform& panel) {
    // The cover fills the panel and takes the touches, so the settings buttons beneath cannot be
    // pressed while the question is open.
    engine::Image& cover = ui::Piece(panel, "TitleDialog").Fill().CatchesTouches().Image(DIM);
    engine::Image& card = ui::Piece(cover.transform(), "Card").At({0.0f, 40.0f}).Size({600.0f, 380.0f}).Atlas(CARD).Image();
    ApplyUiScale(card.transform());
    Label(card.transform(), "Question", {0.0f, 80.0f}, {500.0f, 120.0f}, Production::LABEL_TITLE_DIALOG, 38);
    engine::Button& yes = ui::MakeLabelButton(ui::Piece(card.transform(), "TitleDialogTitle").At({-140.0f, -90.0f}).Size({250.0f, 96.0f}),
                                              Production::LABEL_TITLE, Press(&StageSettingManager::OnPushTitleDialogTitle));
    yes.AnswerCommand(engine::Command::Submit);
    engine::Button& no = ui::MakeLabelButton(ui::Piece(card.transform(), "TitleDialogClose").At({140.0f, -90.0f}).Size({250.0f, 96.0f}),
                                             Production::LABEL_CLOSE, Press(&StageSettingManager::OnPushTitleDialogClose));
    no.AnswerCommand(engine::Command::Back);
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}

}  // namespace

engine::GameObject& BuildSettingPanel(engine::Transform& root, MenuUIManager& menu) {
    engine::Image& cover = ui::Piece(root, "SettingPanel").Fill().CatchesTouches().Image(DIM);
    engine::Image& card = ui::Piece(cover.transform(), "Card").At({0.0f, 30.0f}).Size({620.0f, 860.0f}).Image();
    ApplyUiScale(card.transform());
    // The helper sits on the card, while the object returned for showing and hiding is the cover
    // above it.
    auto& helper = card.gameObject().AddComponent<UISettingHelper>();
    engine::Transform& at = card.transform();
    Label(at, "Title", {0.0f, 365.0f}, {440.0f, 80.0f}, Production::LABEL_SETTING, 52, GOLD);

    // Centres at -143 and 143 with width 270 leave 16 units between the columns and 32 at each
    // side of the 620 card. Rows are 180 apart, so 20 units separate them. A change to one of
    // these numbers needs the others checked.
    constexpr glm::vec2 BUTTON{270.0f, 160.0f};
    constexpr float LEFT = -143.0f, RIGHT = 143.0f;
    auto& buttons = helper.m_settingButtons;
    // Stored by ButtonType, because the helper knows its buttons only by that index.
    buttons[static_cast<int>(UISettingHelper::ButtonType::Bgm)] =
        BuildButton(at, "BgmButton", {LEFT, 215.0f}, BUTTON, "bgm", Production::LABEL_BGM, &StageSettingManager::OnPushBgm, true);
    buttons[static_cast<int>(UISettingHelper::ButtonType::Se)] =
        BuildButton(at, "SeButton", {RIGHT, 215.0f}, BUTTON, "se", Production::LABEL_SE, &StageSettingManager::OnPushSe, true);
    buttons[static_cast<int>(UISettingHelper::ButtonType::Achievement)] =
        BuildButton(at, "AchievementButton", {LEFT, 35.0f}, BUTTON, "achievement", Production::LABEL_ACHIEVEMENT,
                    &StageSettingManager::OnPushAchievement);
    // The result is dropped for this button and the three after it: they act through their
    // callbacks alone, and the helper keeps no reference to them.
    BuildButton(at, "RankingButton", {RIGHT, 35.0f}, BUTTON, "ranking", Production::LABEL_RANKING, &StageSettingManager::OnPushRanking);
    BuildButton(at, "LanguageButton", {LEFT, -145.0f}, BUTTON, "language", Production::LABEL_LANGUAGE,
                &StageSettingManager::OnPushLanguage);
    BuildButton(at, "PrivacyPolicyButton", {RIGHT, -145.0f}, BUTTON, "privacy", Production::LABEL_PRIVACY_POLICY,
                &StageSettingManager::OnPushPrivacyPolicy);
    // The width 556 runs from -278 to 278, the outer edges of the two columns above.
    BuildButton(at, "TitleButton", {0.0f, -325.0f}, {556.0f, 160.0f}, "back", Production::LABEL_TITLE, &StageSettingManager::OnPushTitle);

    // Spans 220 to 304 across, so it starts just where the 440 wide title ends and stays inside
    // the card's edge at 310.
    engine::Button& close = ui::Piece(at, "CloseButton").At({262.0f, 367.0f}).Size({84.0f, 84.0f}).ClickSound().Button(
        Press(&StageSettingManager::OnPushClose));
    close.AnswerCommand(engine::Command::Back);
    helper.m_closeButton = &close;
    helper.m_closeImage = &ui::Piece(close.transform(), "Image").Size({64.0f, 64.0f}).Image();

    // Parented to the cover and not to the card, so that it dims the whole panel and its own card
    // gets ApplyUiScale once, not on top of the settings card's. It is made after the card, as a
    // later child.
    helper.m_titleRoot = &BuildTitleDialog(cover.transform());
    menu.m_settingHelper = &helper;
    return cover.gameObject();
}

engine::GameObject& BuildLanguageChooser(engine::Transform& root, StageSettingManager& setting) {
    // Each name in its own writing, so a player who cannot read the current language finds theirs.
    constexpr std::array<const char*, LanguageHelper::LANGUAGE_COUNT> NAMES{"日本語", "English", "繁體中文", "简体中文"};
    engine::Image& cover = ui::Piece(root, "LanguageChooser").Fill().CatchesTouches().Image({0.0f, 0.0f, 0.0f, 0.7f});
    // Placed on the cover because OnClick hides the component's own object, which must be the
    // whole chooser. The marks and buttons are still empty at this point; MarkSaved skips empty
    // ones.
    auto& chooser = cover.gameObject().AddComponent<LanguageHelper>();
    engine::Image& card = ui::Piece(cover.transform(), "Card").At({0.0f, 20.0f}).Size({560.0f, 760.0f}).Atlas(CARD).Image();
    ApplyUiScale(card.transform());
    Label(card.transform(), "Title", {0.0f, 300.0f}, {500.0f, 80.0f}, Production::LABEL_LANGUAGE, 48, GOLD);
    // The buttons' callbacks keep this Ref and test it before use, instead of holding a bare
    // pointer to the chooser.
    engine::Ref<LanguageHelper> self(chooser);
    for (int i = 0; i < LanguageHelper::LANGUAGE_COUNT; ++i) {
        // The rows stand at 160, 20, -120 and -260. The marks are 130 high, so 10 units remain
        // between neighbours, and the lowest ends at -325 inside the card's -380. A fifth language
        // would need a taller card or a smaller step.
        const glm::vec2 at{0.0f, 160.0f - 140.0f * static_cast<float>(i)};
        // Larger than the button at the same centre, so the frame shows 15 units at each side and
        // 13 above and below.
        chooser.m_marks[i] = &ui::Piece(card.transform(), std::string("Mark") + std::to_string(i)).At(at).Size({470.0f, 130.0f}).Atlas(FRAME).Image().gameObject();
        chooser.m_buttons[i] = &ui::MakeLabelButton(
            ui::Piece(card.transform(), std::string("Language") + std::to_string(i)).At(at).Size({440.0f, 104.0f}), NAMES[i], [self, i] {
                if (self) self->OnClick(i);
            });
    }
    setting.m_Language = &cover.gameObject();
    // Hidden only after both arrays are filled, so the next showing runs OnEnable with every mark
    // and button in place.
    cover.gameObject().SetActive(false);
    return cover.gameObject();
}

}  // namespace vellomir
