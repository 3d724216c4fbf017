// Eaters and their prey, the crossing bonus ghosts, and the bomb a bomb ghost opens under the light.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "game/enemy/EnemyBonusBase.h"
#include "game/enemy/EnemyEatMove.h"
#include "game/light/EnemyBombHitObject.h"
#include "game/light/EnemyBombLight.h"
#include "tests/game/enemy/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::EnemyBonusBase;
using vellomir::EnemyEatMove;

class EnemyEatBonusBombTest : public StageFixture {
protected:
    static constexpr glm::vec2 CENTRE{360.0f, 640.0f};
    static glm::vec3 Pos(const EnemyBase& enemy) { return enemy.transform().localPosition(); }
    static vellomir::EnemyModel Still(int id, int hp) {
        vellomir::EnemyModel row = Row(id);
        row.Speed = 0;
        row.Hp = hp;
        return row;
    }
    static float BodyScale(const EnemyBase& enemy) { return enemy.transform().GetChild(0).localScale().x; }
    static bool Alive(const engine::Ref<EnemyBase>& enemy) { return static_cast<bool>(enemy); }
    static std::vector<engine::GameObject*> Bombs() {
        std::vector<engine::GameObject*> bombs;
        for (auto* light : engine::FindObjectsOfType<vellomir::EnemyBombLight>()) bombs.push_back(&light->gameObject());
        return bombs;
    }
};

TEST_F(EnemyEatBonusBombTest, AnEaterSwallowsTheGhostItsMouthTouchesAndGrowsBeyondItsFullHealth) {
    StartEmptyRun();
    auto& munch = static_cast<EnemyEatMove&>(Spawn("Enemy002002", Still(2002, 300), {0.0f, 3.0f}));
    Frames(1);  // its first frame restores full health
    const float scale = BodyScale(munch);
    munch.Damage(180);  // 120 left
    engine::Ref<EnemyBase> feed = &Spawn("Enemy002004", Still(2004, 300), {-0.6f, 3.0f});  // at its mouth
    const double score = Stage().score();
    Frames(3);
    EXPECT_FALSE(Alive(feed));
    EXPECT_EQ(munch.HP(), 120 + 300);  // more than its own 300
    EXPECT_EQ(munch.HPMax(), 300);
    EXPECT_NEAR(BodyScale(munch), scale + munch.m_addScale.x, 1e-5f);
    EXPECT_EQ(Stage().score(), score);  // an eaten ghost gives nothing
    EXPECT_EQ(Enemies().EnemyNum(), 2 + 1);
}

TEST_F(EnemyEatBonusBombTest, AnEaterEatsAnotherOnlyWhenItIsAtLeastAsStrongAndOrdinaryGhostsNeverEat) {
    StartEmptyRun();
    // Eaters face left at rest, their mouths ahead of their faces. The weaker one's mouth on the
    // stronger one's body: refused. The stronger one's mouth on the weaker one's body: a meal.
    engine::Ref<EnemyBase> strongAhead = &Spawn("Enemy002002", Still(2002, 600), {-0.6f, -2.0f});
    engine::Ref<EnemyBase> weakBehind = &Spawn("Enemy002002", Still(2002, 500), {0.0f, -2.0f});
    engine::Ref<EnemyBase> weakAhead = &Spawn("Enemy002002", Still(2002, 500), {-0.6f, 2.0f});
    engine::Ref<EnemyBase> strongBehind = &Spawn("Enemy002002", Still(2002, 600), {0.0f, 2.0f});
    // Two plain ghosts on top of each other: nothing.
    engine::Ref<EnemyBase> a = &Spawn("Enemy001001", {4.0f, 4.0f});
    engine::Ref<EnemyBase> b = &Spawn("Enemy001001", {4.0f, 4.0f});
    Frames(3);
    EXPECT_TRUE(Alive(strongAhead) && Alive(weakBehind));
    EXPECT_TRUE(Alive(strongBehind));
    EXPECT_FALSE(Alive(weakAhead));
    EXPECT_TRUE(Alive(a) && Alive(b));
}

TEST_F(EnemyEatBonusBombTest, NoMealWhileTheAttackStopIsOn) {
    StartEmptyRun();
    Stage().SetAttackStop(true);
    Spawn("Enemy002002", Still(2002, 300), {0.0f, 3.0f});
    engine::Ref<EnemyBase> feed = &Spawn("Enemy002004", Still(2004, 300), {-0.6f, 3.0f});
    Frames(3);
    EXPECT_TRUE(Alive(feed));
}

TEST_F(EnemyEatBonusBombTest, ABonusGhostCrossesFromTheLeftEdgeAndEscapesPastTheRight) {
    StartEmptyRun();
    vellomir::EnemyModel row = Row(4003);
    row.Speed = 10;
    engine::Ref<EnemyBase> alien = &Spawn("Enemy004003", row, {2.0f, -3.0f});
    EXPECT_EQ(Pos(*alien.Get()), EnemyBonusBase::StartPos);  // wherever it spawned
    Frames(218);
    ASSERT_TRUE(Alive(alien));
    EXPECT_LT(Pos(*alien.Get()).x, EnemyBonusBase::EndPosX);
    const double score = Stage().score();
    Frames(4);  // 22 units at 0.1 a frame: past x = 11 on the 221st frame
    EXPECT_FALSE(Alive(alien));
    EXPECT_EQ(Stage().score(), score);
    EXPECT_EQ(Enemies().EnemyNum(), 2);
}

TEST_F(EnemyEatBonusBombTest, ABonusGhostWithNoSpeedNeverEscapesAndAKilledOneScores) {
    StartEmptyRun();
    vellomir::EnemyModel row = Row(4004);
    row.Speed = 0;
    EnemyBase& still = Spawn("Enemy004004", row, {0.0f, 0.0f});
    Frames(300);
    EXPECT_EQ(Pos(still), EnemyBonusBase::StartPos);
    still.StartDamage();
    still.Damage(still.HP());
    EXPECT_EQ(Stage().score(), still.Score());
}

TEST_F(EnemyEatBonusBombTest, ABombOpensUnderTheLightAndHitsForATenthOfItsHitPointsEveryStep) {
    StartEmptyRun();
    vellomir::EnemyModel row = Row(101038);
    row.Hp = 305;
    EnemyBase& bomb = Spawn("Enemy101038", row, {-5.0f, 5.0f});  // far from the light
    Light().m_light->transform().SetLocalPosition({2.0f, -2.0f, -10.0f});
    vellomir::EnemyModel sturdy = Row(1001);
    sturdy.Hp = 100000;
    EnemyBase& target = Spawn("Enemy001001", sturdy, {2.0f, -2.0f});
    const int hpMax = static_cast<int>(305 * Enemies().EnemyRevisionRatio());
    bomb.StartDamage();
    bomb.Damage(bomb.HP());
    std::vector<engine::GameObject*> bombs = Bombs();
    ASSERT_EQ(bombs.size(), 2u);  // the bomb and its twin over the background
    engine::GameObject* hit = nullptr;
    for (engine::GameObject* b : bombs)
        if (b->transform().childCount() > 0) hit = b;
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(glm::vec2(hit->transform().localPosition()), glm::vec2(2.0f, -2.0f));
    auto* hitObject = hit->transform().GetChild(0).gameObject().GetComponent<vellomir::EnemyBombHitObject>();
    ASSERT_NE(hitObject, nullptr);
    EXPECT_EQ(hitObject->damage(), hpMax / 10);
    Frames(12);  // 10 physics steps; the first only starts the attack
    int lost = target.HPMax() - target.HP();
    EXPECT_EQ(lost % (hpMax / 10), 0);
    EXPECT_GE(lost, 8 * (hpMax / 10));
    EXPECT_LE(lost, 10 * (hpMax / 10));
    Frames(120);  // two seconds in all, then it is gone
    EXPECT_TRUE(Bombs().empty());
    const int after = target.HP();
    Frames(10);
    EXPECT_EQ(target.HP(), after);
}

}  // namespace
}  // namespace stage_test
