// The two items in a run: their time from the levels, who may switch them, and the HUD's buttons
// that switch them and show their gauges.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/hud/StageUIManager.h"
#include "game/hud/UIItemHelper.h"
#include "game/light/StageItemManager.h"
#include "game/tuning/StageParamManager.h"
#include "tests/game/enemy/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::SaveDataManager;
using vellomir::StageItemManager;
using vellomir::StageParamManager;
using vellomir::UIItemHelper;

class StageItemTest : public StageFixture {
protected:
    static constexpr glm::vec2 CENTRE{360.0f, 640.0f};
    static StageItemManager& Items() { return *StageItemManager::I(); }
    static UIItemHelper& Button(const char* name) {
        for (UIItemHelper* item : engine::FindObjectsOfType<UIItemHelper>())
            if (item->gameObject().name() == name) return *item;
        ADD_FAILURE() << "no item button " << name;
        return *engine::FindObjectsOfType<UIItemHelper>().front();
    }
    static bool IsOn(UIItemHelper& item) { return item.m_on->gameObject().activeSelf(); }
    static float Gauge(UIItemHelper& item) { return item.m_on->rectTransform().size().y; }
    static void Press(const char* name) { Button(name).gameObject().GetComponent<engine::Button>()->onClick().Invoke(); }
};

TEST_F(StageItemTest, AnItemLastsItsEnableTimeAndALevelStepPerLevelOfTouching) {
    SaveDataManager::I()->lightSizeLevel() = 3;
    SaveDataManager::I()->laserSizeLevel() = 1;
    StageParamManager::I()->LIGHT_ITEM_ENABLE_TIME() = 10.0f;
    StageParamManager::I()->LIGHT_SIZE_LEVELUP_PARAM() = 2.0f;
    StartEmptyRun();
    Items().Init();
    EXPECT_FLOAT_EQ(Items().wideEnableTime(), 14.0f);
    EXPECT_FLOAT_EQ(Items().laserEnableTime(), 10.0f);
    // Switched on and off in pieces, it still lasts 14 s of touching in all.
    Touch(CENTRE);
    int frames = 0;
    for (int piece = 0; Items().wideItemCount() > 0 && frames < 2000; ++piece) {
        Items().OnPushWideItem();
        Frames(120);
        frames += 120;
        if (Items().IsWideOnOff()) Items().OnPushWideItem();
    }
    EXPECT_EQ(Items().wideItemCount(), 0);
    EXPECT_NEAR(frames, 14 * 60, 120);
}

TEST_F(StageItemTest, APressOutsidePlayOrWithoutTheItemDoesNothing) {
    SaveDataManager::I()->lightSizeLevel() = 0;  // not bought
    SaveDataManager::I()->laserSizeLevel() = 1;
    Items().OnPushLasetItem();  // still at the start button
    EXPECT_FALSE(Items().IsLaserOnOff());
    StartEmptyRun();
    Items().OnPushWideItem();
    EXPECT_FALSE(Items().IsWideOnOff());
    EXPECT_FALSE(Light().IsWide());
    Items().OnPushLasetItem();
    EXPECT_TRUE(Items().IsLaserOnOff());
}

TEST_F(StageItemTest, TheHudButtonSwitchesTheItemAndItsGaugeDrainsWithTheTimeLeft) {
    SaveDataManager::I()->lightSizeLevel() = 1;
    StageParamManager::I()->LIGHT_ITEM_ENABLE_TIME() = 2.0f;
    StageParamManager::I()->LIGHT_SIZE_LEVELUP_PARAM() = 1.0f;
    StartEmptyRun();
    Items().Init();
    vellomir::StageUIManager::I()->ShowWideItem(true);  // as the scene's set-up shows an owned item
    UIItemHelper& wide = Button("WideItem");
    EXPECT_FALSE(IsOn(wide));
    EXPECT_FLOAT_EQ(Gauge(wide), 93.0f);
    Press("WideItem");
    EXPECT_TRUE(Items().IsWideOnOff());
    EXPECT_TRUE(Light().IsWide());
    EXPECT_TRUE(IsOn(wide));
    Touch(CENTRE);
    Frames(61);  // one second of light: half the time left
    EXPECT_NEAR(Gauge(wide), 93.0f * 0.5f, 93.0f / 60.0f * 2.0f);
    Press("WideItem");
    EXPECT_FALSE(IsOn(wide));
    EXPECT_FALSE(Light().IsWide());
    Press("WideItem");
    Frames(70);  // spent: off, empty, gone for the run
    EXPECT_FALSE(IsOn(wide));
    EXPECT_FLOAT_EQ(Gauge(wide), 0.0f);
    EXPECT_EQ(Items().wideItemCount(), 0);
}

}  // namespace
}  // namespace stage_test
