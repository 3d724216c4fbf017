// The ghosts that defend themselves against the light: the bat flies, the king shields, the cloud's
// eye opens. Each under the real light on the headless stage.
#include <gtest/gtest.h>

#include "game/enemy/EnemyAvoidBase.h"
#include "game/enemy/EnemyCloudBase.h"
#include "game/enemy/EnemyShieldBase.h"
#include "tests/game/enemy/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::EnemyAvoidBase;
using vellomir::EnemyCloudBase;
using vellomir::EnemyShieldBase;

class EnemyDefenceTest : public StageFixture {
protected:
    static constexpr glm::vec2 CENTRE{360.0f, 640.0f};
    static glm::vec2 Pos(const EnemyBase& enemy) { return glm::vec2(enemy.transform().localPosition()); }
    static bool BodyShown(const EnemyBase& enemy) {
        return enemy.transform().GetChild(0).gameObject().GetComponent<engine::Renderer>()->enabled();
    }
    static bool LookShown(const EnemyBase& enemy) {
        return enemy.transform().GetChild(0).GetChild(0).gameObject().activeSelf();
    }
    // A row that keeps the ghost where it is put and lets it outlive the test.
    static vellomir::EnemyModel Still(int id, const char* param = nullptr) {
        vellomir::EnemyModel row = Row(id);
        row.Hp = 1000000;
        row.Speed = 0;
        if (param) row.Param = param;
        return row;
    }
};

TEST_F(EnemyDefenceTest, TheBatFliesFromTheApproachingLightAndStopsAfterItsFlightTime) {
    StartEmptyRun();
    // 2.4 units right of the light: inside the reach of its wide "Avoid" trigger, outside its body's.
    auto& bat = static_cast<EnemyAvoidBase&>(Spawn("Enemy004001", {2.4f, 0.0f}));
    Touch(CENTRE);
    Frames(4);
    EXPECT_GT(bat.vec().x, 0.0f);  // straight away from the light's centre
    EXPECT_NEAR(bat.vec().y, 0.0f, 1e-5f);
    Frames(40);
    // 12 ÷ 100 a frame for 0.4 s: about 2.9 units, then it stands, untouched.
    EXPECT_EQ(bat.vec(), glm::vec3(0.0f));
    EXPECT_NEAR(Pos(bat).x, 2.4f + 0.12f * 24.0f, 0.3f);
    Frames(20);
    EXPECT_NEAR(Pos(bat).x, 2.4f + 0.12f * 24.0f, 0.3f);
    EXPECT_EQ(bat.HP(), bat.HPMax());
}

TEST_F(EnemyDefenceTest, ABatFleeingTowardTheEdgeStopsAtTheBoundAndSlidesAlongIt) {
    StartEmptyRun();
    auto& bat = static_cast<EnemyAvoidBase&>(Spawn("Enemy004001", {7.3f, 0.0f}));
    bat.StartAvoid({6.0f, -1.0f, 0.0f});
    Frames(20);
    EXPECT_FLOAT_EQ(Pos(bat).x, StageManager::MOVE_ENEMY_X_MAX);
    EXPECT_GT(Pos(bat).y, 0.5f);
}

TEST_F(EnemyDefenceTest, TheShieldRisesAFifthOfASecondAfterTheLightAndDropsAFifthAfterItLeaves) {
    StartEmptyRun();
    auto& king = static_cast<EnemyShieldBase&>(Spawn("Enemy501001_b", Still(501001), {0.0f, 0.0f}));
    EXPECT_TRUE(BodyShown(king));
    EXPECT_FALSE(LookShown(king));
    Touch(CENTRE);
    Frames(30);
    ASSERT_TRUE(king.isShield());
    EXPECT_FALSE(BodyShown(king));
    EXPECT_TRUE(LookShown(king));
    EXPECT_FALSE(king.IsDamageEffectEnable());  // no glow behind the glass
    const int lost = king.HPMax() - king.HP();
    // 0.2 s of damage: ten physics steps, give or take the first contact's.
    EXPECT_GE(lost, 9 * Stage().ATTACK_DAMAGE());
    EXPECT_LE(lost, 11 * Stage().ATTACK_DAMAGE());
    const int shielded = king.HP();
    Frames(60);
    EXPECT_EQ(king.HP(), shielded);  // the light sits on it and does nothing
    Lift();
    Frames(6);
    EXPECT_TRUE(king.isShield());
    Frames(10);
    EXPECT_FALSE(king.isShield());
    EXPECT_TRUE(BodyShown(king));
    king.StartDamage();
    king.Damage(7);  // a bomb's hit goes through Damage too
    EXPECT_EQ(king.HP(), shielded - 7);
}

TEST_F(EnemyDefenceTest, TheCloudOpensItsEyeAfterItsLitTimeAndThenTakesTheFactor) {
    StartEmptyRun();
    // Eye after 1 s, four times the damage on it; no swing, so it stays under the light.
    auto& cloud = static_cast<EnemyCloudBase&>(Spawn("Enemy003002_b", Still(3002, "1.0,4,0,0.5"), {0.0f, 0.0f}));
    Touch(CENTRE);
    Frames(60);  // lit from the second frame: not yet a full second
    EXPECT_FALSE(cloud.isChange());
    Frames(3);
    ASSERT_TRUE(cloud.isChange());
    Frames(3);  // the eye's collider joins the contacts
    EXPECT_TRUE(cloud.isWeek());
    const int before = cloud.HP();
    Frames(6);  // 6 frames hold 5 physics steps, each four times the light's damage
    EXPECT_EQ(before - cloud.HP(), 5 * 4 * Stage().ATTACK_DAMAGE());
    Lift();
    Frames(2);
    EXPECT_FALSE(cloud.isChange());  // losing the light closes the eye
}

TEST_F(EnemyDefenceTest, ACloudLeftJustBeforeItsTimeShowsNoChange) {
    StartEmptyRun();
    auto& cloud = static_cast<EnemyCloudBase&>(Spawn("Enemy003002_b", Still(3002, "1.0,4,0,0.5"), {0.0f, 0.0f}));
    Touch(CENTRE);
    Frames(55);
    Lift();
    Frames(30);
    Touch(CENTRE);
    Frames(55);  // lit twice, never a full second in one go
    EXPECT_FALSE(cloud.isChange());
}

}  // namespace
}  // namespace stage_test
