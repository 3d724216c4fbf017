// After a run the bot opens the shop, buys the cheapest upgrade the gold on the panel covers (one
// level a visit) and closes the shop: through the screen's buttons, never the save.
#include <gtest/gtest.h>

#include <memory>

#include "game/bot/AutoplayBot.h"
#include "game/menu/MenuUIManager.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::MenuUIManager;

class BotShoppingTest : public StageFixture {};

TEST_F(BotShoppingTest, TheBotBuysTheCheapestUpgradeItsGoldCoversOnceAVisit) {
    // Damage's next level (10: 3230) costs more than the wide light's first (3000); the laser's first
    // costs the same, and the first of two equal prices in the panel's order is taken.
    Save().lightDamageLevel() = 9;
    Save().gold() = 6500 - 100;
    StartRun();
    Stage().AddScore(100, {0, 0, 0});  // paid out: 6500 gold
    Lift(1);
    Stage().SetEnd();
    auto bot = std::make_shared<vellomir::AutoplayBot>(5);
    m_game.backend().SetPointerScript([bot] { return bot->Next(); });
    bool wasOpen = false;
    ASSERT_TRUE(m_game.RunUntil(
        [&] {
            const bool isOpen = MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Shop);
            wasOpen = wasOpen || isOpen;
            return wasOpen && !isOpen;
        },
        3000))
        << "the bot never went through the shop";
    EXPECT_EQ(Save().lightSizeLevel(), 1) << "the wide light, the cheapest";
    EXPECT_EQ(Save().laserSizeLevel(), 0) << "one level a visit";
    EXPECT_EQ(Save().lightDamageLevel(), 9);
    EXPECT_EQ(Save().gold(), 6500 - 3000);
}

}  // namespace
}  // namespace stage_test
