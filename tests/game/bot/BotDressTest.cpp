// After a run the bot opens the dress panel, turns to the page of the cheapest locked dress its
// stars reach, buys and wears it and closes the panel (which saves): through the screen's buttons.
#include <gtest/gtest.h>

#include <memory>

#include "game/bot/AutoplayBot.h"
#include "game/menu/MenuUIManager.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::MenuUIManager;

class BotDressTest : public StageFixture {};

TEST_F(BotDressTest, TheBotBuysAndWearsTheCheapestDressItsStarsReachOnAnotherPage) {
    for (int id = 0; id <= 16; ++id) Save().dressItemOpen()[id] = 1;  // the first page all owned
    Save().starNum() = 20;
    StartRun();
    Stage().AddScore(100, {0, 0, 0});  // one star more
    Lift(1);
    Stage().SetEnd();
    auto bot = std::make_shared<vellomir::AutoplayBot>(3);
    m_game.backend().SetPointerScript([bot] { return bot->Next(); });
    bool wasOpen = false;
    ASSERT_TRUE(m_game.RunUntil(
        [&] {
            const bool isOpen = MenuUIManager::I()->IsPanelShown(MenuUIManager::Panel::Dress);
            wasOpen = wasOpen || isOpen;
            return wasOpen && !isOpen;
        },
        3000))
        << "the bot never went through the dress panel";
    EXPECT_EQ(Save().dressNo(), 17) << "dress 17 at 6 stars, the first locked one";
    EXPECT_EQ(Save().dressItemOpen()[17], 1);
    EXPECT_EQ(Save().dressItemOpen()[18], 0) << "one dress a visit";
    EXPECT_EQ(Save().starNum(), 20 + 1 - 6);

    m_game.Launch(vellomir::SceneId::Stage);  // the closing saved it
    ASSERT_TRUE(RunUntilPhase(PHASE::START));
    EXPECT_EQ(Save().dressNo(), 17);
}

}  // namespace
}  // namespace stage_test
