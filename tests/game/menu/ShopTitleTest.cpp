// The shop from the title's menu: the badge as the menu opens, a purchase by touch with the shop's
// gold following it, and the close back to the end buttons with the badge refreshed.
#include <gtest/gtest.h>

#include "game/menu/MenuUIManager.h"
#include "game/menu/StageShopManager.h"
#include "game/menu/TitleMenuFixture.h"
#include "game/services/GSCManager.h"

namespace vellomir {
namespace {

using menu_test::GameHarness;
using menu_test::StartAtTitle;
using menu_test::Tap;

TEST(TitleShop, OpensFromTheMenuBuysByTouchAndClosesBackToTheEndButtons) {
    GameHarness game;
    StartAtTitle(game);
    SaveDataManager& save = *SaveDataManager::I();
    save.gold() = StageShopManager::Price(UIShopHelper::ButtonType::Damage, 2);
    ASSERT_TRUE(Tap(game, "MenuButton"));
    MenuUIManager& menu = *MenuUIManager::I();
    EXPECT_TRUE(menu.isShopUp()) << "the second damage level is affordable";

    ASSERT_TRUE(Tap(game, "ShopButton"));
    ASSERT_TRUE(menu.IsPanelShown(MenuUIManager::Panel::Shop));
    EXPECT_EQ(menu.m_shopHelper->m_goldText->text(), std::to_string(save.gold()));
    ASSERT_TRUE(Tap(game, "ShopDamageButton"));
    EXPECT_EQ(save.lightDamageLevel(), 2);
    EXPECT_EQ(save.gold(), 0);
    EXPECT_EQ(menu.m_shopHelper->m_goldText->text(), "0");

    ASSERT_TRUE(Tap(game, "CloseButton"));
    EXPECT_FALSE(menu.IsPanelShown(MenuUIManager::Panel::Shop));
    EXPECT_TRUE(FindShownButton("EndButton"));
    EXPECT_FALSE(menu.isShopUp());
}

TEST(TitleShop, AWideLightBoughtAtTheTitleUnlocksItsAchievement) {
    GameHarness game;
    StartAtTitle(game);
    SaveDataManager::I()->gold() = StageShopManager::Price(UIShopHelper::ButtonType::Light, 1);
    ASSERT_TRUE(Tap(game, "MenuButton"));
    ASSERT_TRUE(Tap(game, "ShopButton"));
    ASSERT_TRUE(Tap(game, "ShopWideButton"));
    ASSERT_EQ(SaveDataManager::I()->lightSizeLevel(), 1);
    GSCManager& gsc = *GSCManager::I();
    EXPECT_TRUE(gsc.service().UnlockTime(gsc.IdOf(GSCManager::AchievementType::LightItemOpen)));
}

}  // namespace
}  // namespace vellomir
