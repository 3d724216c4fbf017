// The ghosts that come as groups: a corps and its followers, a split and its children, a family
// parent behind the shield its children keep up.
#include <gtest/gtest.h>

#include <deque>

#include "game/enemy/EnemyCorpsMovers.h"
#include "game/enemy/EnemyDivisionChild.h"
#include "game/enemy/EnemyFamilyBase.h"
#include "game/enemy/EnemyFamilyChild.h"
#include "tests/game/enemy/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::EnemyCorpsBase;
using vellomir::EnemyCorpsMove;
using vellomir::EnemyDivisionChild;
using vellomir::EnemyFamilyBase;
using vellomir::EnemyFamilyChild;

class EnemyGroupTest : public StageFixture {
protected:
    static glm::vec3 Pos(const EnemyBase& enemy) { return enemy.transform().localPosition(); }
    static void Kill(EnemyBase& enemy) {
        enemy.StartDamage();
        enemy.Damage(enemy.HP());
    }
    // The members of a corps from its leader down the line.
    static std::vector<EnemyCorpsBase*> Line(EnemyCorpsBase& leader) {
        std::vector<EnemyCorpsBase*> line;
        for (EnemyCorpsBase* m = &leader; m; m = m->nextEnemy()) line.push_back(m);
        return line;
    }
    EnemyCorpsMove& Corps(int speed) {
        vellomir::EnemyModel row = Row(2003);  // Param 0 = 3 followers
        row.Speed = speed;
        auto& leader = static_cast<EnemyCorpsMove&>(Spawn("Enemy002003", row, {0.0f, 0.0f}));
        Frames(2);  // the leader's first frame makes the followers, theirs follows
        return leader;
    }
};

TEST_F(EnemyGroupTest, EveryFollowerWalksWhereTheMemberAheadStoodTwentyFramesBefore) {
    StartEmptyRun();
    EnemyCorpsMove& leader = Corps(10);
    std::vector<EnemyCorpsBase*> line = Line(leader);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(Enemies().EnemyNum(), 2 + 4);  // every member is on the live list
    for (EnemyCorpsBase* m : line) EXPECT_EQ(m->oldPosTableIdx(), 9);  // 100 ÷ 10 − 1
    EXPECT_FALSE(line[1]->isParent());
    EXPECT_EQ(line[1]->HPMax(), leader.HPMax());  // a copy: the leader's scaled hit points
    EXPECT_EQ(line[1]->id(), 0);                  // but no id of its own, so no collection count
    std::vector<std::deque<glm::vec3>> history(line.size());
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < line.size(); ++i) history[i].push_front(Pos(*line[i]));
    }
    // A trail entry is kept every second frame, so a follower lags about 2 × (9 + 1) frames: where
    // in the two frames between entries it reads, and whether the member ahead moved first this
    // frame, make it 18 to 20.
    for (std::size_t i = 1; i < line.size(); ++i) {
        SCOPED_TRACE("follower " + std::to_string(i));
        float nearest = 1e9f;
        for (int lag = 18; lag <= 20; ++lag) nearest = std::min(nearest, glm::distance(history[i][0], history[i - 1][lag]));
        EXPECT_LT(nearest, 1e-4f);
    }
}

TEST_F(EnemyGroupTest, ASlowCorpsFollowsTheNewestTrailEntry) {
    StartEmptyRun();
    vellomir::EnemyModel row = Row(2003);
    row.Speed = 0;
    auto& leader = static_cast<EnemyCorpsBase&>(Spawn("Enemy002003", row, {0.0f, 0.0f}));
    Frames(2);
    for (EnemyCorpsBase* m : Line(leader)) EXPECT_EQ(m->oldPosTableIdx(), 0);
}

TEST_F(EnemyGroupTest, KillingTheLeaderKillsTheLineAndOnlyTheLeaderScores) {
    StartEmptyRun();
    EnemyCorpsMove& leader = Corps(6);
    std::vector<EnemyCorpsBase*> line = Line(leader);
    Kill(leader);
    for (EnemyCorpsBase* m : line) EXPECT_TRUE(m->isPreDeath());
    EXPECT_EQ(Stage().score(), leader.Score());
    EXPECT_EQ(Enemies().EnemyNum(), 2);
}

TEST_F(EnemyGroupTest, KillingTheSecondCutsTheLineTheThirdLeadsOffFasterAndTheFourthKeepsBesideIt) {
    StartEmptyRun();
    EnemyCorpsMove& leader = Corps(6);
    std::vector<EnemyCorpsBase*> line = Line(leader);
    auto& third = static_cast<EnemyCorpsMove&>(*line[2]);
    auto& fourth = static_cast<EnemyCorpsMove&>(*line[3]);
    Kill(*line[1]);
    EXPECT_FALSE(leader.isPreDeath());
    EXPECT_EQ(leader.nextEnemy(), nullptr);
    EXPECT_EQ(third.prevEnemy(), nullptr);
    EXPECT_EQ(fourth.prevEnemy(), nullptr);
    // A new random direction at four times the leader's speed, 6 ÷ 100 × 4 a frame.
    EXPECT_NEAR(glm::length(third.vec()), 0.24f, 1e-4f);
    EXPECT_EQ(fourth.vec(), third.vec());
    glm::vec3 gap = Pos(fourth) - Pos(third);
    Frames(3);
    EXPECT_LT(glm::distance(Pos(fourth) - Pos(third), gap), 1e-3f);  // side by side with the same step
}

// A ghost another ghost makes during play brings its number and glow from the frame it is made, so
// starting it a frame later builds nothing (its Start used to build both, allocating in a frame
// where no ghost came or went).
TEST_F(EnemyGroupTest, GhostsMadeByGhostsHaveTheirNumberAndGlowBeforeTheyStart) {
    StartEmptyRun();
    auto& leader = static_cast<EnemyCorpsBase&>(Spawn("Enemy002003", Row(2003), {0.0f, 0.0f}));
    Frames(1);  // the leader starts and makes its followers, which start next frame
    std::vector<EnemyCorpsBase*> line = Line(leader);
    std::vector<EnemyBase*> made(line.begin() + 1, line.end());
    Kill(Spawn("Enemy101025", {1.0f, 1.0f}));  // the split's children are made at once
    for (EnemyBase* e : Enemies().Enemies())
        if (dynamic_cast<EnemyDivisionChild*>(e)) made.push_back(e);
    ASSERT_EQ(made.size(), 3u + 4u);
    std::vector<const engine::Text*> numbers;
    for (EnemyBase* e : made) {
        numbers.push_back(e->damageText());
        EXPECT_NE(e->damageText(), nullptr) << e->gameObject().name();
        EXPECT_NE(e->transform().GetChild(0).Find("EnemyLightEffect(Clone)"), nullptr) << e->gameObject().name();
    }
    Frames(1);
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->damageText(), numbers[i]) << i;
}

TEST_F(EnemyGroupTest, ADividingGhostLeavesFourChildrenWithTheTablesHitPointsAndScore) {
    StartEmptyRun();
    EnemyBase& splitter = Spawn("Enemy101025", {1.0f, 1.0f});  // Param "4,150,40,6"
    const float ratio = Enemies().EnemyRevisionRatio();
    Kill(splitter);
    std::vector<EnemyDivisionChild*> children;
    for (EnemyBase* e : Enemies().Enemies())
        if (auto* child = dynamic_cast<EnemyDivisionChild*>(e)) children.push_back(child);
    ASSERT_EQ(children.size(), 4u);
    Frames(1);
    for (EnemyDivisionChild* child : children) {
        EXPECT_EQ(child->HPMax(), static_cast<int>(150 * ratio));
        EXPECT_EQ(child->Score(), static_cast<int>(40 * ratio));
        EXPECT_EQ(child->gameObject().name(), "Enemy101025_Child(Clone)");
    }
    const glm::vec3 diagonals[] = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
    Frames(10);
    for (std::size_t i = 0; i < 4; ++i) {
        glm::vec3 moved = Pos(*children[i]) - glm::vec3(1.0f, 1.0f, 0.0f);
        EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(diagonals[i])), 0.999f) << i;
    }
}

TEST_F(EnemyGroupTest, TheFamilyParentIsShieldedUntilItsLastChildIsGone) {
    StartEmptyRun();
    vellomir::EnemyModel row = Row(104004);
    row.Param = "0,3,10,5,16";  // no swing, three children
    row.Speed = 0;
    auto& parent = static_cast<EnemyFamilyBase&>(Spawn("Enemy104004_b", row, {0.0f, 0.0f}));
    Frames(2);
    std::vector<EnemyFamilyChild*> children = parent.Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_TRUE(parent.isShield());
    Frames(30);
    for (EnemyFamilyChild* child : children)  // circling at the family's distance
        EXPECT_NEAR(glm::distance(Pos(*child), Pos(parent)), EnemyFamilyBase::DISTANCE, 1e-3f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        parent.StartDamage();
        parent.Damage(100);
        EXPECT_EQ(parent.HP(), parent.HPMax());
        EXPECT_FALSE(parent.IsDamageEffectEnable());
        Kill(*children[i]);
        if (i + 1 < children.size()) {
            Frames(1);
            EXPECT_TRUE(parent.isShield());
        }
    }
    Frames(1);
    EXPECT_FALSE(parent.isShield());
    parent.StartDamage();
    parent.Damage(100);
    EXPECT_EQ(parent.HP(), parent.HPMax() - 100);
}

TEST_F(EnemyGroupTest, AnEatenChildNoLongerKeepsTheParentShielded) {
    StartEmptyRun();
    vellomir::EnemyModel row = Row(104004);
    row.Param = "0,1,10,5,16";
    row.Speed = 0;
    auto& parent = static_cast<EnemyFamilyBase&>(Spawn("Enemy104004_b", row, {0.0f, 0.0f}));
    Frames(2);
    ASSERT_EQ(parent.Children().size(), 1u);
    EnemyFamilyChild& child = *parent.Children()[0];
    Enemies().Eatable(&parent, &child);  // gone without dying: no death report to the parent
    Frames(2);
    EXPECT_FALSE(parent.isShield());
}

}  // namespace
}  // namespace stage_test
