// The title screen: its edges follow the screen's shape, its menu is the stage's end buttons with
// the retry closing it, the dress preview's light follows the worn dress, and a first start asks
// for the language, marked with the system's, changing every label at once.
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/LanguageHelper.h"
#include "game/menu/MenuUIManager.h"
#include "game/menu/StageDressManager.h"
#include "game/menu/StageSettingManager.h"
#include "game/scenes/TitleManager.h"
#include "game/menu/TitleMenuFixture.h"

namespace vellomir {
namespace {

using menu_test::GameHarness;
using menu_test::StartAtTitle;
using menu_test::Tap;
using menu_test::WaitForScene;

// Reads the horizontal place through the element's own RectTransform, so a button and a text can
// both be passed. The component is dereferenced at once, so the element must be on an object that
// has one.
float X(const engine::Component* element) {
    return element->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x;
}

// One screen shape with the factor the title should derive from it. For 720 x 1560 the height over
// width is 2.166667, and 1.777778 / 2.166667 gives 0.820513; for 960 x 1280 it is 1.777778 /
// 1.333333 = 1.333333. A factor below 1 means a screen narrower than 9:16.
struct Aspect {
    const char* name;
    glm::ivec2 screen;
    float scale;  // (16 / 9) / (height / width)
};

class TitleAspect : public ::testing::TestWithParam<Aspect> {};

// Launches the title directly instead of through StartAtTitle: the layout is read from the
// objects, so no button has to be reachable and the language need not be chosen.
TEST_P(TitleAspect, TheEdgesFollowTheScreenWidth) {
    GameHarness game(true, GetParam().screen);
    game.Launch(SceneId::Title);
    ASSERT_TRUE(WaitForScene(game, "Title"));
    const TitleManager& title = *TitleManager::I();
    const float a = GetParam().scale;
    EXPECT_NEAR(TitleManager::AspectScale(glm::vec2(GetParam().screen)), a, 1e-4f);
    // Offsets from the middle scale with the width: 282 becomes about 231.4 on 9:19.5 and 376 on
    // 3:4, so the element keeps its distance from the edge in proportion.
    EXPECT_NEAR(X(title.m_setting.Get()), 282.0f * a, 0.01f);
    EXPECT_NEAR(X(title.m_version.Get()), 200.0f * a, 0.01f);
    EXPECT_NEAR(X(title.m_copyRight.Get()), -200.0f * a, 0.01f);
    // Unlike the edges, the backdrop never gets narrower than 720: the 0.820513 of the taller
    // screen is raised to 1, while 3:4 widens it to 960. Its height stays 1280 for every shape.
    EXPECT_NEAR(title.m_3dBg->transform().localScale().x, std::max(a, 1.0f) * 720.0f, 0.01f);
    EXPECT_FLOAT_EQ(title.m_3dBg->transform().localScale().y, 1280.0f);
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // and leaves the number after it free.
    EXPECT_EQ(title.m_version->text().rfind("Version ", 0), 0u);
}

// The factors are rounded to six decimals, well inside the tolerances above. The names become part
// of the test names, which allow no dot, hence 9x19_5.
INSTANTIATE_TEST_SUITE_P(Screens, TitleAspect,
                         ::testing::Values(Aspect{"Tall9x16", {720, 1280}, 1.0f}, Aspect{"Taller9x19_5", {720, 1560}, 0.820513f},
                                           Aspect{"Wide3x4", {960, 1280}, 1.333333f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One session goes through the panels in turn, so each step relies on the one before having closed
// its panel and brought the end buttons back. Tap returns false when its button is not shown,
// which stops the test at the step that broke.
TEST(TitleMenu, OpensTheEndButtonsAndTheirRetryClosesIt) {
    GameHarness game;
    StartAtTitle(game);
    TitleManager& title = *TitleManager::I();
    EXPECT_FALSE(title.IsMenuShown());
    // The place is taken while the title is uncovered, to ask later what a finger there would hit
    // with the menu open.
    const std::optional<glm::vec2> start = FindShownButton("StartButton");
    ASSERT_TRUE(start);
    ASSERT_TRUE(Tap(game, "MenuButton"));
    EXPECT_TRUE(title.IsMenuShown());
    const engine::Graphic* onStart = engine::EventSystem::RaycastTopmost(*start);
    ASSERT_NE(onStart, nullptr);
    EXPECT_EQ(onStart->gameObject().name(), "MenuBg") << "the menu's backdrop covers the title";

    // A panel opens over the title without a scene callback, and its close brings the buttons back.
    ASSERT_TRUE(Tap(game, "CollectionButton"));
    EXPECT_TRUE(MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Collection));
    EXPECT_FALSE(FindShownButton("EndButton"));
    ASSERT_TRUE(Tap(game, "CloseButton"));
    EXPECT_TRUE(FindShownButton("EndButton"));

    // The shop too, with the saved gold.
    ASSERT_TRUE(Tap(game, "ShopButton"));
    EXPECT_TRUE(MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Shop));
    ASSERT_TRUE(Tap(game, "CloseButton"));
    EXPECT_FALSE(MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Shop));
    EXPECT_TRUE(FindShownButton("EndButton"));

    // The dresses open over the preview of the worn dress's light; closing brings the title back.
    ASSERT_TRUE(Tap(game, "DressButton"));
    EXPECT_TRUE(MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Dress));
    // The preview and the title's main root swap: one is active while the other is not, and both
    // are checked on opening and on closing.
    EXPECT_TRUE(title.m_dress3D->activeSelf());
    EXPECT_FALSE(title.m_mainRoot->activeSelf());
    ASSERT_TRUE(Tap(game, "CloseButton"));
    EXPECT_FALSE(MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Dress));
    EXPECT_FALSE(title.m_dress3D->activeSelf());
    EXPECT_TRUE(title.m_mainRoot->activeSelf());

    // Sharing shows the records over the light in its share place.
    ASSERT_TRUE(Tap(game, "ShareButton"));
    EXPECT_TRUE(MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Share));
    EXPECT_TRUE(title.m_dress3D->activeSelf());
    EXPECT_EQ(title.m_dressLight->transform().localPosition(), TitleManager::LightSNSPos);
    ASSERT_TRUE(Tap(game, "BackButton"));
    EXPECT_FALSE(title.m_dress3D->activeSelf());
    EXPECT_TRUE(FindShownButton("EndButton"));

    ASSERT_TRUE(Tap(game, "EndButton"));
    EXPECT_FALSE(title.IsMenuShown());
    EXPECT_FALSE(FindShownButton("EndButton"));
    EXPECT_TRUE(FindShownButton("StartButton"));
    EXPECT_EQ(engine::Scenes::ActiveName(), "Title") << "the retry only closes the title's menu";
}

TEST(TitleMenu, EscapeClosesTheOpenPanelThenTheMenu) {
    GameHarness game;
    StartAtTitle(game);
    // Sends a single Back press, then runs two frames so its effect is in place before the checks.
    // Each call should close one layer.
    auto escape = [&game] {
        game.backend().PressCommandOnce(engine::Command::Back);
        game.Frames(2);
    };
    ASSERT_TRUE(Tap(game, "MenuButton"));
    ASSERT_TRUE(Tap(game, "ShopButton"));
    escape();
    EXPECT_FALSE(MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Shop));
    EXPECT_TRUE(TitleManager::I()->IsMenuShown()) << "one Escape closes the panel only";
    escape();
    EXPECT_FALSE(TitleManager::I()->IsMenuShown());
    EXPECT_EQ(engine::Scenes::ActiveName(), "Title");
}

TEST(TitleMenu, ATapOnTheTitleSoundsOnceAndStarts) {
    GameHarness game;
    StartAtTitle(game);
    engine::NullAudioDevice device;
    engine::Audio::SetDevice(&device);
    // Voices are compared with this count, so any already on the device do not matter.
    const int before = device.voiceCount();
    const std::optional<glm::vec2> start = FindShownButton("StartButton");
    ASSERT_TRUE(start);
    ASSERT_TRUE(Tap(game, "StartButton"));
    EXPECT_EQ(device.voiceCount(), before + 1) << "the title's own effect, no click besides";
    // Pressed by the saved position, since Tap would send nothing if the button were no longer
    // shown and the check would then prove nothing.
    game.backend().SetPointer(true, *start);
    game.Frame();
    game.backend().SetPointer(false, *start);
    game.Frame();
    EXPECT_EQ(device.voiceCount(), before + 1) << "a second tap while leaving neither sounds nor starts again";
    EXPECT_TRUE(WaitForScene(game, "Stage"));
    // The device is a local destroyed before the harness, so the audio must let go of it first.
    engine::Audio::SetDevice(nullptr);
}

TEST(TitleMenu, TheDressPreviewShowsTheWornDressesLight) {
    GameHarness game;
    StartAtTitle(game);
    SaveDataManager::I()->dressNo() = 7;
    TitleManager& title = *TitleManager::I();
    // The dress number changed after the title was built, so the light has to be set from the save
    // when the preview is shown. The second argument puts it in the share place.
    title.ShowDressBg(true, true);
    EXPECT_TRUE(title.m_dress3D->activeSelf());
    EXPECT_FALSE(title.m_mainRoot->activeSelf());
    EXPECT_NE(title.m_dressLight->cookie(), nullptr);
    EXPECT_FLOAT_EQ(title.m_dressLight->spotAngle(), 45.0f * StageDressManager::LightAngleTable[7]);
    EXPECT_EQ(title.m_dressLight->transform().localPosition(), TitleManager::LightSNSPos);
    title.ShowDressBg(false, false);
    EXPECT_FALSE(title.m_dress3D->activeSelf());
    EXPECT_TRUE(title.m_mainRoot->activeSelf());
}

// StartAtTitle is not used here because it taps English, which would close the chooser before its
// mark could be seen.
TEST(LanguageChooser, AFirstStartMarksTheSystemsLanguageAndAChoiceChangesEveryLabelAtOnce) {
    GameHarness game;
    // Set before the launch, because the first language is chosen from the system's list during
    // start-up.
    game.backend().headlessPlatform().locales = {"zh_TW"};
    game.Launch(SceneId::Boot);
    ASSERT_TRUE(WaitForScene(game, "Title"));
    const LanguageHelper* chooser = engine::FindObjectOfType<LanguageHelper>();
    ASSERT_NE(chooser, nullptr) << "a first start opens the chooser";
    // Exactly one mark may be on, the one at index 2, Traditional Chinese.
    for (int i = 0; i < LanguageHelper::LANGUAGE_COUNT; ++i) EXPECT_EQ(chooser->m_marks[i]->activeSelf(), i == 2) << i;
    auto menuLabel = [] { return TitleManager::I()->m_setting->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text(); };
    EXPECT_EQ(menuLabel(), "選單");

    // Return picks the marked language: the chooser closes and the system's language is kept.
    game.backend().PressCommandOnce(engine::Command::Submit);
    game.Frames(2);
    EXPECT_EQ(engine::FindObjectOfType<LanguageHelper>(), nullptr);
    EXPECT_EQ(SaveDataManager::I()->language(), 2);
    // Choosing only deactivates the chooser, so the same object can be shown again to try a touch.
    TitleManager::I()->m_Language->SetActive(true);

    ASSERT_TRUE(Tap(game, "Language0"));
    EXPECT_EQ(SaveDataManager::I()->language(), 0);
    EXPECT_EQ(engine::FindObjectOfType<LanguageHelper>(), nullptr) << "the chooser closes";
    EXPECT_EQ(menuLabel(), "メニュー") << "no restart needed";

    // From the settings, again: the choice is kept in the save.
    SaveDataManager::I()->userTutorialId() = static_cast<int>(TutorialId::SecondEnd);
    ASSERT_TRUE(Tap(game, "MenuButton"));
    ASSERT_TRUE(Tap(game, "SettingButton"));
    ASSERT_TRUE(Tap(game, "LanguageButton"));
    // Japanese is the marked language by now, so Back must leave it unchanged and close the
    // chooser but not the settings, whose language button is tapped next.
    game.backend().PressCommandOnce(engine::Command::Back);
    game.Frames(2);
    EXPECT_EQ(engine::FindObjectOfType<LanguageHelper>(), nullptr) << "Escape keeps the marked language";
    EXPECT_EQ(menuLabel(), "メニュー");
    ASSERT_TRUE(Tap(game, "LanguageButton"));
    ASSERT_TRUE(Tap(game, "Language3"));
    EXPECT_EQ(menuLabel(), "菜单");
    // A fresh launch shows that the choice was stored and not just held by the running title.
    game.Launch(SceneId::Title);
    ASSERT_TRUE(WaitForScene(game, "Title"));
    EXPECT_EQ(SaveDataManager::I()->language(), 3);
    EXPECT_EQ(engine::FindObjectOfType<LanguageHelper>(), nullptr) << "past the first start the chooser stays shut";
}

}  // namespace
}  // namespace vellomir
