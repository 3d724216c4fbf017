// The bot's tour (--tour): through touches only it opens every side panel of the result menu and
// the leaderboard once, turns the collection's page, closes each, and plays on.
#include <gtest/gtest.h>

#include <map>

#include "game/bot/PlaySession.h"
#include "game/menu/MenuUIManager.h"
#include "game/menu/UIPager.h"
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
    std::map<int, int> openings;  // by panel
    int wasOpen = -1;
    bool isPageTurned = false;
    session.AfterEachFrame([&](std::uint64_t) {
        if (!MenuUIManager::IsValid()) return;
        const MenuUIManager& menu = *MenuUIManager::I();
        int isOpen = -1;
        for (int i = 0; i < MenuUIManager::PANEL_COUNT; ++i)
            if (menu.IsPanelShown(static_cast<MenuUIManager::Panel>(i))) isOpen = i;
        if (isOpen >= 0 && isOpen != wasOpen) ++openings[isOpen];
        wasOpen = isOpen;
        if (const UICollectionHelper* collection = menu.m_colectionHelper.Get())
            isPageTurned |= collection->gameObject().GetComponent<UIPager>()->page() == 1;
    });
    EXPECT_EQ(session.Run(), 0);
    EXPECT_EQ(session.recorder().runs().size(), 4u) << "the tour leaves the bot playing";
    ASSERT_EQ(openings.size(), static_cast<std::size_t>(MenuUIManager::PANEL_COUNT));
    // The lessons lead the bot to the shop, and its stars to the dresses, besides.
    for (MenuUIManager::Panel once : {MenuUIManager::Panel::Setting, MenuUIManager::Panel::Collection, MenuUIManager::Panel::Share})
        EXPECT_EQ(openings[static_cast<int>(once)], 1) << "panel " << static_cast<int>(once) << " once";
    EXPECT_EQ(wasOpen, -1) << "and closed";
    EXPECT_TRUE(isPageTurned);
    EXPECT_EQ(session.bot()->tour()->visited(), PanelTour::PANEL_BUTTONS.size()) << "the leaderboard too";
}

}  // namespace
}  // namespace vellomir
