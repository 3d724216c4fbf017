// Lit ghosts losing hit points, dying, and what a death gives and starts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/enemy/EnemyDeathFrames.h"
#include "game/menu/StageCollectionManager.h"
#include "tests/game/enemy/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::SaveDataManager;

class EnemyDamageTest : public StageFixture {
protected:
    static glm::vec2 ScreenCentre() { return {360.0f, 640.0f}; }

    // Kills a ghost the way a hit does: lit, then enough damage in one step.
    static void Kill(EnemyBase& enemy) {
        enemy.StartDamage();
        enemy.Damage(enemy.HP());
    }

    static std::int64_t Defeats(int id) {
        int index = vellomir::StageCollectionManager::I()->GetEnemyDeathNum(id);
        return index < 0 ? -1 : SaveDataManager::I()->enemyDeathNum()[static_cast<std::size_t>(index)];
    }
};

TEST_F(EnemyDamageTest, ALitGhostLosesTheLightsDamageOncePerPhysicsStepUntilItDies) {
    StartEmptyRun();
    EnemyBase& ghost = Spawn("Enemy001001", {0.0f, 0.0f});  // Bob stands right under the light: 200 hit points
    Touch(ScreenCentre());
    std::vector<int> drops;
    int last = ghost.HP();
    for (int frame = 0; frame < 60 && ghost.HP() > 0; ++frame) {
        Frames(1);
        drops.push_back(last - ghost.HP());
        last = ghost.HP();
    }
    EXPECT_EQ(ghost.HP(), 0);
    // 60 frames a second against 50 physics steps: a frame holds one step or none, never two.
    int steps = 0;
    for (int drop : drops) {
        EXPECT_TRUE(drop == 0 || drop == Stage().ATTACK_DAMAGE()) << drop;
        steps += drop > 0;
    }
    EXPECT_EQ(steps * Stage().ATTACK_DAMAGE(), 200);
    // The landing frame shows no light, the first contact step only starts the attack; then 20 steps.
    EXPECT_NEAR(static_cast<double>(drops.size()), 1.0 + 21.0 * 60.0 / 50.0, 2.0);
}

TEST_F(EnemyDamageTest, AKillCountsTheComboBeforeTheScoreAndGivesItsDefeatToTheCollection) {
    StartEmptyRun();
    EnemyBase& first = Spawn("Enemy001001", {-3.0f, 3.0f});
    EnemyBase& second = Spawn("Enemy001001", {3.0f, 3.0f});
    const std::int64_t before = Defeats(1001);
    Kill(first);
    EXPECT_EQ(first.HP(), 0);
    EXPECT_TRUE(first.isPreDeath());
    EXPECT_EQ(Stage().EnemyCount(), 1);
    EXPECT_EQ(Stage().score(), 100);  // the first of a chain scores its points
    Kill(second);
    // The second kill is already counted in the combo when it scores: 100 x 1.0399.
    EXPECT_EQ(Stage().score(), 100 + 103);
    EXPECT_EQ(Stage().dispCombo(), 1);
    EXPECT_EQ(Defeats(1001), before + 2);
    EXPECT_EQ(Enemies().EnemyNum(), 2);  // the two standing in the corners
    EXPECT_FALSE(Light().isDamageEnable());  // the kill ended the light's attack
}

TEST_F(EnemyDamageTest, DamageBeyondTheHitPointsIsDroppedAndADeadGhostTakesNoMore) {
    StartEmptyRun();
    EnemyBase& ghost = Spawn("Enemy001001", {-3.0f, 3.0f});
    ghost.StartDamage();
    ghost.Damage(150);
    EXPECT_EQ(ghost.HP(), 50);
    ghost.Damage(500);
    EXPECT_EQ(ghost.HP(), 0);
    ghost.Damage(10);  // a second hit in the same step
    EXPECT_EQ(ghost.HP(), 0);
    EXPECT_EQ(Stage().EnemyCount(), 1);
    ghost.StartDamage();  // no glow for the dead
    EXPECT_FALSE(ghost.IsDamageEffectEnable());
}

TEST_F(EnemyDamageTest, TheDeadGhostIsRemovedWhenItsDeathAnimationEnds) {
    StartEmptyRun();
    engine::Ref<EnemyBase> ghost = &Spawn("Enemy001001", {-3.0f, 3.0f});
    Frames(1);  // its first frame finds the death animation
    Kill(*ghost);
    ASSERT_NE(ghost->deathAnim(), nullptr);
    EXPECT_TRUE(ghost->deathAnim()->isPlaying());
    float length = ghost->deathAnim()->Length(vellomir::EnemyDeathFrames::CLIP_NAME);
    Frames(static_cast<int>(length * 60.0f) - 2);
    EXPECT_TRUE(ghost);
    Frames(4);
    EXPECT_FALSE(ghost);
}

TEST_F(EnemyDamageTest, TheNumberShowsWhileLitAndFadesASecondAfter) {
    StartEmptyRun();
    EnemyBase& ghost = Spawn("Enemy001001", {-3.0f, 3.0f});
    Frames(1);
    ASSERT_NE(ghost.damageText(), nullptr);
    EXPECT_EQ(ghost.damageText()->color().a, 0.0f);
    ghost.StartDamage();
    EXPECT_EQ(ghost.damageText()->color().a, 1.0f);
    EXPECT_TRUE(ghost.IsDamageEffectEnable());
    ghost.EndDamage();
    EXPECT_FALSE(ghost.IsDamageEffectEnable());
    Frames(58);
    EXPECT_EQ(ghost.damageText()->color().a, 1.0f);
    Frames(8);
    float fading = ghost.damageText()->color().a;
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);
    ghost.StartDamage();  // lit again during the fade: full at once, and the fade stops
    EXPECT_EQ(ghost.damageText()->color().a, 1.0f);
    Frames(20);
    EXPECT_EQ(ghost.damageText()->color().a, 1.0f);
    ghost.EndDamage();
    Frames(60 + 16);
    EXPECT_EQ(ghost.damageText()->color().a, 0.0f);
    EXPECT_EQ(ghost.damageText()->text(), "200");
}

TEST_F(EnemyDamageTest, TheBatteryGhostGivesTimeBack) {
    StartEmptyRun();
    EnemyBase& plain = Spawn("Enemy001001", {-3.0f, 3.0f});
    EnemyBase& battery = Spawn("Enemy001001_b", {3.0f, 3.0f});
    float before = Stage().LimitTime();
    Kill(plain);
    EXPECT_FLOAT_EQ(Stage().LimitTime(), before);
    Kill(battery);
    EXPECT_FLOAT_EQ(Stage().LimitTime(), before + 4.0f);
}

TEST_F(EnemyDamageTest, KillingABossClearsTheOthersWithoutScoreAndStartsTheNextStage) {
    StartEmptyRun();
    std::vector<engine::Ref<EnemyBase>> others{&Spawn("Enemy001002", {-3.0f, 3.0f}), &Spawn("Enemy001001", {3.0f, 3.0f})};
    EnemyBase& boss = Spawn("Enemy101001_b", {0.0f, 4.0f});
    int stage = Stage().NowStageNo();
    Kill(boss);
    EXPECT_EQ(Stage().EnemyCount(), 1);
    EXPECT_EQ(Stage().score(), boss.Score());
    EXPECT_EQ(Stage().NowStageNo(), stage + 1);
    for (EnemyBase* e : Enemies().Enemies())
        for (const auto& other : others) EXPECT_NE(e, other.Get());  // only the next stage's are listed
    Frames(1);
    for (const auto& other : others) EXPECT_FALSE(other);
}

TEST_F(EnemyDamageTest, TheNextStageBeginsWhenTheLiveCountFallsToItsThreshold) {
    StartEmptyRun();  // two standing in the corners
    EnemyBase& a = Spawn("Enemy001001", {-3.0f, 3.0f});
    EnemyBase& b = Spawn("Enemy001001", {3.0f, 3.0f});
    const int threshold = Stage().stageDataManager().GetStageData(2).m_nextStageEnemyNum;
    ASSERT_EQ(threshold, 1);
    Kill(a);
    Kill(b);
    EXPECT_EQ(Stage().NowStageNo(), 1);  // two left: above the threshold
    Enemies().Escape(Enemies().Enemies().front());
    EXPECT_EQ(Stage().NowStageNo(), 2);  // one left
    EXPECT_GT(Enemies().EnemyNum(), 1);  // the next stage's ghosts joined the survivor
}

TEST_F(EnemyDamageTest, TheTutorialGhostNeverJoinsTheLiveList) {
    StartEmptyRun();
    int live = Enemies().EnemyNum();
    Enemies().LoadTutorialData();
    Frames(1);
    EXPECT_EQ(Enemies().EnemyNum(), live);
}

}  // namespace
}  // namespace stage_test
