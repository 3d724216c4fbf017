// The bot's tour (--tour): through touches only it opens every side panel of the result menu and
// the leaderboard once, turns the collection's page, closes each, and plays on; from the title's menu
// it opens those the lessons leave usable before its first run.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/app/App.h"
#include "game/bot/PlaySession.h"
#include "game/menu/MenuUIManager.h"
#include "game/menu/UIPager.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialId.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

TEST(Tour, OpensEverySidePanelOnceTurnsTheCollectionsPageAndPlaysOn) {
    testing_support::GameHarness game(std::nullopt);
    CommandLine options;
    options.autoplay = true;
    options.tour = true;
    options.runs = 4;
    options.frames = 60000;
    options.seed = 7;
    game.Launch(SceneId::Boot);
    PlaySession session([&game] { return game.Frame(); }, options);
    session.UseBot(game.backend());
    // Counts the changes to a panel, not the frames it stays up: panel 2 shown for 50 frames,
    // closed and shown again makes two.
    std::map<int, int> openings;  // by panel
    int wasOpen = -1;
    bool isPageTurned = false;
    session.AfterEachFrame([&](std::uint64_t) {
        // Frames without a menu are passed over, and wasOpen keeps its last value through them.
        if (!MenuUIManager::IsValid()) return;
        const MenuUIManager& menu = *MenuUIManager::I();
        // -1 means that no panel is up; were several up at once, the highest index would count.
        int isOpen = -1;
        for (int i = 0; i < MenuUIManager::PANEL_COUNT; ++i)
            if (menu.IsPanelShown(static_cast<MenuUIManager::Panel>(i))) isOpen = i;
        if (isOpen >= 0 && isOpen != wasOpen) ++openings[isOpen];
        wasOpen = isOpen;
        // Latched, because the collection closes again long before the session ends.
        if (const UICollectionHelper* collection = menu.m_colectionHelper.Get())
            isPageTurned |= collection->gameObject().GetComponent<UIPager>()->page() == 1;
    });
    EXPECT_EQ(session.Run(), 0);
    EXPECT_EQ(session.recorder().runs().size(), 4u) << "the tour leaves the bot playing";
    // The keys can only be panel indices below PANEL_COUNT, so this size means that each panel
    // opened at least once.
    ASSERT_EQ(openings.size(), static_cast<std::size_t>(MenuUIManager::PANEL_COUNT));
    // The lessons lead the bot to the shop, and its stars to the dresses, besides.
    for (MenuUIManager::Panel once : {MenuUIManager::Panel::Setting, MenuUIManager::Panel::Collection, MenuUIManager::Panel::Share})
        EXPECT_EQ(openings[static_cast<int>(once)], 1) << "panel " << static_cast<int>(once) << " once";
    EXPECT_EQ(wasOpen, -1) << "and closed";
    EXPECT_TRUE(isPageTurned);
    // The leaderboard is not among the panels counted above, so the tour's own tally of visited
    // buttons is asked.
    EXPECT_EQ(session.bot()->tour()->visited(PanelTour::Place::Result), PanelTour::PANEL_BUTTONS.size()) << "the leaderboard too";
    EXPECT_EQ(session.bot()->tour()->visited(PanelTour::Place::Title), 1u) << "a new player's title menu leads to the shop only";
}

TEST(Tour, OnAPlayedSaveTheTitlesMenuShowsEveryPanelBeforeTheFirstRun) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);
    // This first boot only serves to make a save that can be changed. The tutorial step is written
    // to it, and the second launch then starts as for a player who is past the lessons.
    ASSERT_TRUE(game.RunUntil([] { return App::IsValid() && App::I()->ready(); }));
    SaveDataManager::I()->userTutorialId() = static_cast<int>(TutorialId::SecondEnd);
    SaveDataManager::I()->Save(false);
    game.Launch(SceneId::Boot);
    CommandLine options;
    options.autoplay = true;
    options.tour = true;
    options.frames = 6000;
    options.seed = 3;
    PlaySession session([&game] { return game.Frame(); }, options);
    session.UseBot(game.backend());
    std::set<int> opened;
    bool isPlayed = false;
    session.AfterEachFrame([&](std::uint64_t) {
        // Set before the check below, so panels opened from the first frame with a stage onwards
        // do not count: the result menu opens the same ones, and they would hide a title menu that
        // lacked some.
        isPlayed |= StageManager::IsValid();
        if (isPlayed || !MenuUIManager::IsValid()) return;
        for (int i = 0; i < MenuUIManager::PANEL_COUNT; ++i)
            if (MenuUIManager::I()->IsPanelShown(static_cast<MenuUIManager::Panel>(i))) opened.insert(i);
    });
    EXPECT_EQ(session.Run(), 0);
    // A set ignores repeated openings, so the full size means that each panel was seen before the
    // stage came.
    EXPECT_EQ(opened.size(), static_cast<std::size_t>(MenuUIManager::PANEL_COUNT)) << "every panel from the title";
    EXPECT_EQ(session.bot()->tour()->visited(PanelTour::Place::Title), PanelTour::PANEL_BUTTONS.size()) << "the leaderboard too";
    EXPECT_TRUE(isPlayed) << "then the bot closed the menu and started";
}

}  // namespace
}  // namespace vellomir
