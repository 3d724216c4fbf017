// The spotlight in a run: steering and bounds, when it shows, its geometry by item state, the double
// tap, the hit pulse and what its hit area reports.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "game/light/StageItemManager.h"
#include "game/tuning/StageParamManager.h"
#include "tests/game/enemy/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::SaveDataManager;
using vellomir::StageItemManager;
using vellomir::StageParamManager;

class StageLightTest : public StageFixture {
protected:
    static constexpr glm::vec2 CENTRE{360.0f, 640.0f};

    static glm::vec3 LightPos() { return Light().LightPos(); }
    static bool LightShown() { return Light().m_light->gameObject().activeSelf(); }
    static bool HitShown() {
        return Light().m_hitLight->activeSelf() && Light().m_hitCollider->gameObject().activeSelf();
    }
    // The hit radius at light distance d: the cone of dress 0 (40 degrees) at LIGHT_HIT_RATIO 28 %.
    static float HitRadius(float d) { return d * std::tan(40.0f * glm::pi<float>() / 180.0f) * 0.5f * 0.28f; }

    // A ghost that outlives any test under the light.
    EnemyBase& Sturdy(glm::vec2 at) {
        vellomir::EnemyModel row = Row(1001);
        row.Hp = 1000000;
        return Spawn("Enemy001001", row, at);
    }
    // A touch that lands, stays down for `down` frames and lifts for `up` frames.
    void Tap(int down, int up) {
        Touch(CENTRE);
        Frames(down);
        Lift();
        Frames(up);
    }
};

TEST_F(StageLightTest, TheLightFollowsTheDragAndStopsExactlyAtItsBounds) {
    StartEmptyRun();
    Touch({100.0f, 640.0f});
    Frames(1);
    EXPECT_FALSE(LightShown());  // the landing frame is not yet touching
    Frames(1);
    EXPECT_TRUE(LightShown());
    EXPECT_TRUE(HitShown());
    EXPECT_EQ(LightPos().x, 0.0f);
    for (int i = 1; i <= 6; ++i) {
        Touch({100.0f + 100.0f * static_cast<float>(i), 640.0f});  // 100 pixels: 4 units, cut to 2 a frame
        Frames(1);
        EXPECT_FLOAT_EQ(LightPos().x, std::min(2.0f * static_cast<float>(i), StageManager::MOVE_LIGHT_X_MAX));
    }
    Touch({690.0f, 640.0f});  // 10 pixels back: the overshoot was dropped, so it moves at once
    Frames(1);
    EXPECT_FLOAT_EQ(LightPos().x, StageManager::MOVE_LIGHT_X_MAX - 0.4f);
    for (int i = 1; i <= 6; ++i) {
        Touch({690.0f, 640.0f - 100.0f * static_cast<float>(i)});  // down the screen: the light goes down
        Frames(1);
    }
    EXPECT_FLOAT_EQ(LightPos().y, Stage().MOVE_LIGHT_Y_MIN());
    EXPECT_FLOAT_EQ(LightPos().z, -StageParamManager::LIGHT_DISTANCE_START);
    Lift();
    Frames(1);
    EXPECT_FALSE(LightShown());
    EXPECT_FALSE(HitShown());
}

TEST_F(StageLightTest, TheLightShowsOnlyInPlay) {
    Touch(CENTRE);
    Frames(3);
    EXPECT_FALSE(LightShown());  // the start button waits
    StartEmptyRun();
    Frames(1);
    EXPECT_TRUE(LightShown());
}

TEST_F(StageLightTest, TheItemsAndTheBonusSetDistanceScaleAndPicture) {
    StartEmptyRun();
    struct Case {
        bool wide, laser, bonus;
        float distance, scale;
        const char* picture;
    };
    const Case cases[] = {
        {false, false, false, 10.0f, 2.0f, "Textures/Hit/HitLight"},
        {true, false, false, 15.0f, 3.0f, "Textures/Hit/HitLightWide"},
        {false, true, false, 7.5f, 2.0f, "Textures/Hit/HitLightLaser"},
        {true, true, false, 10.0f, 2.0f, "Textures/Hit/HitLightLaserWide"},
        {false, true, true, 7.5f, 2.0f, "Textures/Hit/HitLightBonus"},  // the bonus picture, the item's distance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        c.wide ? Light().SetWideItem() : Light().ResetWideItem();
        c.laser ? Light().SetLaserItem() : Light().ResetLaserItem();
        c.bonus ? Light().SetBonus() : Light().ResetBonus();
        const float r = HitRadius(c.distance);
        EXPECT_FLOAT_EQ(LightPos().z, -c.distance);
        EXPECT_FLOAT_EQ(Light().m_light->range(), c.distance * 10.0f);
        EXPECT_NEAR(Light().m_hitCollider->radius(), r, 1e-5f);
        EXPECT_EQ(Light().m_hitCollider->transform().localPosition(), glm::vec3(0.0f, 0.0f, c.distance));
        EXPECT_EQ(Light().m_hitLight->transform().localPosition(), glm::vec3(0.0f, 0.0f, c.distance));
        glm::vec3 scale = Light().m_hitLight->transform().localScale();
        EXPECT_NEAR(scale.x, r * c.scale, 1e-5f);
        EXPECT_NEAR(scale.y, r * c.scale, 1e-5f);
        const auto& texture = Light().m_hitLight->GetComponent<engine::Renderer>()->material().mainTexture;
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->path(), c.picture);
        EXPECT_EQ(Light().m_hitCollider->transform().position().z, 0.0f);  // on the ghosts' plane
    }
}

TEST_F(StageLightTest, TheDressChangesTheConeButNotTheHitArea) {
    SaveDataManager::I()->dressNo() = 2;  // a dress with a narrower cone (x 0.8)
    StartEmptyRun();
    EXPECT_FLOAT_EQ(Light().m_light->spotAngle(), 40.0f * 0.8f);
    EXPECT_NEAR(Light().m_hitCollider->radius(), HitRadius(10.0f), 1e-5f);
}

TEST_F(StageLightTest, TwoTouchesWithinAQuarterSecondToggleTheLaser) {
    SaveDataManager::I()->laserSizeLevel() = 1;
    StartEmptyRun();
    ASSERT_EQ(StageItemManager::I()->laserItemCount(), 1);
    Tap(3, 9);  // the next touch lands 12 frames (0.2 s) after this one
    Tap(3, 3);
    EXPECT_TRUE(Light().IsLaser());
    EXPECT_TRUE(StageItemManager::I()->IsLaserOnOff());
    Frames(30);
    Tap(3, 15);  // 0.3 s apart: no toggle, but the second opens a new window
    Tap(3, 5);
    EXPECT_TRUE(Light().IsLaser());
    Tap(3, 3);
    EXPECT_FALSE(Light().IsLaser());
}

TEST_F(StageLightTest, AnItemsTimeRunsOnlyWhileTheLightShowsAndEndsTheItem) {
    SaveDataManager::I()->lightSizeLevel() = 1;
    StartEmptyRun();
    StageParamManager::I()->LIGHT_ITEM_ENABLE_TIME() = 0.5f;
    StageItemManager::I()->Init();
    StageItemManager::I()->OnPushWideItem();
    EXPECT_TRUE(Light().IsWide());
    Frames(60);
    EXPECT_FLOAT_EQ(StageItemManager::I()->wideEnableTime(), 0.5f);  // no finger, no light
    Touch(CENTRE);
    Frames(20);
    EXPECT_TRUE(Light().IsWide());
    Frames(20);
    EXPECT_FALSE(Light().IsWide());
    EXPECT_EQ(StageItemManager::I()->wideItemCount(), 0);
    StageItemManager::I()->OnPushWideItem();  // none left
    EXPECT_FALSE(Light().IsWide());
}

TEST_F(StageLightTest, TheConePulsesWhileItHitsAndRestsWhenTheHitEnds) {
    StartEmptyRun();
    EnemyBase& ghost = Sturdy({0.0f, 0.0f});
    Touch(CENTRE);
    const float rest = Light().angleDefault();
    float narrowest = rest;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        float angle = Light().m_light->spotAngle();
        EXPECT_GE(angle, rest - 5.0f - 1e-4f);
        EXPECT_LE(angle, rest + 1e-4f);
        narrowest = std::min(narrowest, angle);
    }
    EXPECT_TRUE(Light().isDamageEnable());
    EXPECT_LT(narrowest, rest - 4.0f);
    EXPECT_LT(ghost.HP(), ghost.HPMax());
    EXPECT_TRUE(ghost.IsDamageEffectEnable());
    Lift();  // lifting the finger ends every ghost's damage
    Frames(2);
    EXPECT_FALSE(ghost.IsDamageEffectEnable());
    Touch(CENTRE);  // lit again, then the light is dragged off it
    Frames(10);
    EXPECT_TRUE(ghost.IsDamageEffectEnable());
    for (int i = 1; i <= 3; ++i) {
        Touch({360.0f + 100.0f * static_cast<float>(i), 640.0f});
        Frames(1);
    }
    Frames(2);
    EXPECT_FALSE(Light().isDamageEnable());
    EXPECT_EQ(Light().m_light->spotAngle(), rest);
    EXPECT_FALSE(ghost.IsDamageEffectEnable());
}

TEST_F(StageLightTest, WhenOneOfTwoLitGhostsDiesThePulseStopsThoughTheOtherIsStillHit) {
    StartEmptyRun();
    EnemyBase& weak = Spawn("Enemy001001", {0.3f, 0.0f});
    EnemyBase& sturdy = Sturdy({-0.3f, 0.0f});
    Touch(CENTRE);
    for (int i = 0; i < 60 && weak.HP() > 0; ++i) Frames(1);
    ASSERT_EQ(weak.HP(), 0);
    Frames(1);
    EXPECT_FALSE(Light().isDamageEnable());
    int hp = sturdy.HP();
    Frames(6);
    EXPECT_LT(sturdy.HP(), hp);
}

TEST_F(StageLightTest, AvoidAndWeakCollidersAreNeverAttacked) {
    StartEmptyRun();
    EnemyBase& avoid = Sturdy({0.3f, 0.0f});
    EnemyBase& weak = Sturdy({-0.3f, 0.0f});
    avoid.transform().GetChild(0).gameObject().SetName("Avoid");
    weak.transform().GetChild(0).gameObject().SetName("Weak");
    Touch(CENTRE);
    Frames(30);
    EXPECT_EQ(avoid.HP(), avoid.HPMax());
    EXPECT_EQ(weak.HP(), weak.HPMax());
    EXPECT_FALSE(avoid.IsDamageEffectEnable());
    EXPECT_FALSE(weak.IsDamageEffectEnable());
}

}  // namespace
}  // namespace stage_test
