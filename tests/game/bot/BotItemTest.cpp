// The bot's finger presses an owned item's button when a crowd is near the light, and again once the
// crowd has gone: through the screen's button, as a person would.
#include <gtest/gtest.h>

#include <memory>

#include "game/bot/AutoplayBot.h"
#include "game/bot/ScreenReading.h"
#include "game/hud/StageUIManager.h"
#include "game/light/StageItemManager.h"
#include "tests/game/enemy/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::AutoplayBot;
using vellomir::StageItemManager;

class BotItemTest : public StageFixture {
protected:
    // A run with the wide light owned and its button up, and the bot's finger on the screen.
    void StartWithWideItem() {
        vellomir::SaveDataManager::I()->lightSizeLevel() = 1;
        StartEmptyRun();
        Items().Init();
        vellomir::StageUIManager::I()->ShowWideItem(true);  // as the set-up shows an owned item
        auto bot = std::make_shared<AutoplayBot>(5);
        m_game.backend().SetPointerScript([bot] { return bot->Next(); });
    }
    static StageItemManager& Items() { return *StageItemManager::I(); }
    static glm::vec2 LightOnStage() {
        vellomir::StageView view;
        vellomir::ReadStage(view);
        return view.light;
    }
    // Ghosts too tough to die in the test, standing round a point.
    void Crowd(glm::vec2 at, int count) {
        vellomir::EnemyModel row = Row(1001);
        row.Hp = 1000000;
        for (int i = 0; i < count; ++i)
            m_crowd.push_back(&Spawn("Enemy001001", row, at + glm::vec2(static_cast<float>(i % 3) - 1.0f, i < 3 ? 1.0f : -1.0f)));
    }
    bool WaitFor(bool isOn, int frames) {
        for (int i = 0; i < frames && Items().IsWideOnOff() != isOn; ++i) Frames(1);
        return Items().IsWideOnOff() == isOn;
    }

    std::vector<EnemyBase*> m_crowd;
};

TEST_F(BotItemTest, TheBotSwitchesTheItemOnForACrowdAndOffWhenItHasGone) {
    StartWithWideItem();
    Frames(150);
    EXPECT_FALSE(Items().IsWideOnOff()) << "two ghosts in the corners are no crowd";

    Crowd(LightOnStage(), AutoplayBot::CROWD_SIZE + 1);
    ASSERT_TRUE(WaitFor(true, AutoplayBot::ITEM_WAIT_FRAMES + 30));
    EXPECT_TRUE(Light().IsWide());

    for (EnemyBase* ghost : m_crowd) Enemies().Escape(ghost);
    EXPECT_TRUE(WaitFor(false, AutoplayBot::ITEM_WAIT_FRAMES + 30));
    EXPECT_FALSE(Light().IsWide());
}

TEST_F(BotItemTest, AnItemNotOwnedIsNeverPressed) {
    StartEmptyRun();  // level 0: the button is not up
    auto bot = std::make_shared<AutoplayBot>(5);
    m_game.backend().SetPointerScript([bot] { return bot->Next(); });
    Crowd(LightOnStage(), AutoplayBot::CROWD_SIZE + 1);
    Frames(200);
    EXPECT_FALSE(Items().IsWideOnOff());
    EXPECT_FALSE(Items().IsLaserOnOff());
}

}  // namespace
}  // namespace stage_test
