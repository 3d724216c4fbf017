// The settings panel as a player uses it: the switches reach the sound manager at once and the save
// for good; the way back to the title asks first; the privacy policy and the review open their pages.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/menu/StageSettingManager.h"
#include "game/services/Production.h"
#include "game/services/ReviewManager.h"
#include "game/services/WebPages.h"
#include "game/sound/SoundManager.h"
#include "game/menu/TitleMenuFixture.h"

namespace vellomir {
namespace {

using menu_test::GameHarness;
using menu_test::StartAtTitle;
using menu_test::Tap;
using menu_test::WaitForScene;

// Reads the volume of the music source itself rather than the saved switch, so the tests check
// what the sound manager really applied. The manager is looked up on each call, which lets the
// same helper serve before and after a scene launch.
float MusicVolume() { return SoundManager::I()->GetAudioSource(SoundManager::Type::Bgm, 0).volume(); }

// The enum's value is the index into the panel's button array. Without a panel the result is "",
// which matches neither "ON" nor "OFF", so a comparison fails instead of dereferencing null.
std::string StateText(UISettingHelper::ButtonType type) {
    const UISettingHelper* panel = MenuUIManager::I()->m_settingHelper.Get();
    return panel ? panel->m_settingButtons[static_cast<int>(type)].OnOff->text() : "";
}

// Needs the title on screen, since it goes through the title's menu. A failed ASSERT returns only
// from this helper: the failure is recorded, but the calling test carries on.
void OpenSettings(GameHarness& game) {
    ASSERT_TRUE(Tap(game, "MenuButton"));
    ASSERT_TRUE(Tap(game, "SettingButton")) << "the title's menu shows the end buttons";
    ASSERT_TRUE(MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Setting));
}

TEST(Settings, TheSwitchesActAtOnceAndStayAfterARestart) {
    GameHarness game;
    StartAtTitle(game);
    OpenSettings(game);
    SaveDataManager& save = *SaveDataManager::I();
    EXPECT_EQ(StateText(UISettingHelper::ButtonType::Bgm), "ON");
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);

    ASSERT_TRUE(Tap(game, "BgmButton"));
    EXPECT_EQ(save.bgmOnOff(), 0);
    EXPECT_EQ(StateText(UISettingHelper::ButtonType::Bgm), "OFF");
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f) << "the title's music goes silent at once";
    ASSERT_TRUE(Tap(game, "BgmButton"));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f) << "and comes back at the title's volume";
    // The third press takes the switch through off, on and off again, so the save holds 0 when the
    // title is launched again below.
    ASSERT_TRUE(Tap(game, "BgmButton"));

    ASSERT_TRUE(Tap(game, "SeButton"));
    EXPECT_EQ(save.seOnOff(), 0);
    EXPECT_EQ(StateText(UISettingHelper::ButtonType::Se), "OFF");

    ASSERT_TRUE(Tap(game, "CloseButton"));
    EXPECT_FALSE(MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Setting));
    EXPECT_TRUE(FindShownButton("EndButton")) << "closing the panel brings the end buttons back";

    // Launching the title again makes the scene start its music from the stored switches. The
    // checks after it fetch the save manager anew and do not use the reference taken before the
    // launch.
    game.Launch(SceneId::Title);
    ASSERT_TRUE(WaitForScene(game, "Title"));
    EXPECT_EQ(SaveDataManager::I()->bgmOnOff(), 0);
    EXPECT_EQ(SaveDataManager::I()->seOnOff(), 0);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f) << "the title's music starts silent";
}

// Only 1 counts as on. From 2 or -5 a press must store exactly 1, so the toggle can be neither a
// step nor a sign change of the stored number.
TEST(Settings, AStoredValueOtherThanOneReadsOffAndAPressTurnsItOn) {
    GameHarness game;
    StartAtTitle(game);
    SaveDataManager::I()->bgmOnOff() = 2;
    SaveDataManager::I()->seOnOff() = -5;
    OpenSettings(game);
    EXPECT_EQ(StateText(UISettingHelper::ButtonType::Bgm), "OFF");
    EXPECT_EQ(StateText(UISettingHelper::ButtonType::Se), "OFF");
    ASSERT_TRUE(Tap(game, "BgmButton"));
    ASSERT_TRUE(Tap(game, "SeButton"));
    EXPECT_EQ(SaveDataManager::I()->bgmOnOff(), 1);
    EXPECT_EQ(SaveDataManager::I()->seOnOff(), 1);
    EXPECT_EQ(StateText(UISettingHelper::ButtonType::Bgm), "ON");
}

TEST(Settings, TheStageTogglesTheMusicAtFullVolume) {
    GameHarness game;
    game.Launch(SceneId::Stage);
    ASSERT_TRUE(WaitForScene(game, "Stage"));
    StageSettingManager& setting = *StageSettingManager::I();
    // Called on the manager directly, with no panel open. Music starts on in a new save, so the
    // first press mutes it and the second restores 1.0, where the title would give 0.3.
    setting.OnPushBgm();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    setting.OnPushBgm();
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
}

TEST(Settings, TheWayBackToTheTitleAsksFirst) {
    GameHarness game;
    StartAtTitle(game);
    ASSERT_TRUE(Tap(game, "StartButton"));
    ASSERT_TRUE(WaitForScene(game, "Stage"));
    // The result menu's settings button, as after a run.
    MenuManager::I()->OnPushSetting();
    // The panel was opened by a direct call and not by a tap, so frames are run here before its
    // buttons are looked for.
    game.Frames(2);
    const UISettingHelper& panel = *MenuUIManager::I()->m_settingHelper;
    ASSERT_TRUE(Tap(game, "TitleButton"));
    EXPECT_TRUE(panel.IsTitleDialogShown());
    ASSERT_TRUE(Tap(game, "TitleDialogClose"));
    EXPECT_FALSE(panel.IsTitleDialogShown());
    EXPECT_EQ(engine::Scenes::ActiveName(), "Stage") << "closing the question stays";

    // Closing the question dismissed it, so it has to be raised again before it can be answered.
    ASSERT_TRUE(Tap(game, "TitleButton"));
    ASSERT_TRUE(Tap(game, "TitleDialogTitle"));
    EXPECT_TRUE(WaitForScene(game, "Title")) << "yes goes back to the title";
}

TEST(Settings, ThePrivacyPolicyAndTheReviewOpenTheirConfiguredPages) {
    GameHarness game;
    StartAtTitle(game);
    ASSERT_TRUE(Tap(game, "MenuButton"));
    ASSERT_TRUE(Tap(game, "ReviewButton"));
    ASSERT_TRUE(Tap(game, "SettingButton"));
    ASSERT_TRUE(Tap(game, "PrivacyPolicyButton"));
    const std::vector<std::string>& opened = game.backend().headlessPlatform().openedUrls;
    // Fatal on purpose, because the checks below index both entries. Their order is that of the
    // taps: review first, then privacy policy.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], ReviewManager::I()->StoreUrl());
    EXPECT_NE(std::string(Production::APP_URL()).find(opened[0]), std::string::npos)
        << "the review opens the store page that shared messages link to";
    EXPECT_EQ(opened[1], WebPages::ConfiguredUrl(WebPages::PRIVACY_POLICY));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(opened[1].rfind("https://", 0), 0u);
}

// The table pins the edges: a scheme with no host, a third slash where the host should begin, a
// space or newline inside, other schemes, and an upper-case scheme, which is refused too.
TEST(WebPages, OnlyPlainWebAddressesAreHandedToTheSystem) {
    const std::pair<const char*, bool> cases[] = {
        {"https://vellomir.example/privacy", true}, {"http://example.org", true}, {"https://", false},
        {"https:///etc/passwd", false},           {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"https://a.example/x y", false},          {"https://a.example/\n", false}, {"", false},
        {"ftp://example.org", false},              {"HTTPS://EXAMPLE.ORG", false}};
    for (const auto& [url, expected] : cases) EXPECT_EQ(WebPages::IsWebAddress(url), expected) << url;
}

}  // namespace
}  // namespace vellomir
