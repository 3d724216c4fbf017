// The registry's spawning: strength by stage and lap, spawn points, the battery, formation offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/enemy/EnemyKeys.h"
#include "tests/game/enemy/StageFixture.h"

namespace stage_test {
namespace {

class StageEnemyManagerTest : public StageFixture {
protected:
    // Moves the run on to a stage number (each step creates that stage's ghosts).
    void GoToStage(int stageNo) {
        while (Stage().NowStageNo() < stageNo) Stage().NextStage();
    }
    // The current stage's ghosts, created afresh.
    std::vector<EnemyBase*> Recreate() {
        // Clearing first means the returned vector holds just the new ghosts. It holds plain
        // pointers, so do not use them after the next call deletes those ghosts.
        Enemies().AllDelete();
        Enemies().CreateEnemies();
        return Enemies().Enemies();
    }
    float RatioOf(int stageNo) {
        Enemies().LoadStageData(stageNo);
        return Enemies().EnemyRevisionRatio();
    }
};

TEST_F(StageEnemyManagerTest, StrengthFollowsTheTableAndGrowsByWholeFactorsPerLap) {
    const int rows = Stage().stageDataManager().StageCount();
    // The stage numbers below are built from the row count, so a table of another length stops the
    // test here.
    ASSERT_EQ(rows, 50);
    EXPECT_FLOAT_EQ(RatioOf(1), 1.0f);
    EXPECT_FLOAT_EQ(RatioOf(12), 2.25f);
    // Stage 51 reads row 1 again. A lap adds a fixed amount to the row's ratio instead of
    // multiplying it: 1 + 30 = 31 here, and 1 + 2 * 30 = 61 at stage 101.
    EXPECT_FLOAT_EQ(RatioOf(rows + 1), 1.0f + 30.0f);      // second lap, first row
    EXPECT_FLOAT_EQ(RatioOf(rows + 12), 2.25f + 8.0f);     // a boss row gains less
    EXPECT_FLOAT_EQ(RatioOf(2 * rows + 1), 1.0f + 60.0f);  // third lap
}

TEST_F(StageEnemyManagerTest, SpawnedGhostsTakeTheirRowScaledByTheStage) {
    // Load before spawning: Spawn passes the unscaled row to SetData, so the ratio has to be in
    // place by then. The expected values are 200 * 2.25 = 450 health and 100 * 2.25 = 225 score.
    Enemies().LoadStageData(12);  // 225 %
    EnemyBase& bob = Spawn("Enemy001001", {0.0f, 3.0f});
    EXPECT_EQ(bob.HPMax(), static_cast<int>(200 * 2.25f));
    EXPECT_EQ(bob.Score(), static_cast<int>(100 * 2.25f));
    EXPECT_EQ(bob.HP(), bob.HPMax());
}

TEST_F(StageEnemyManagerTest, EachGhostStandsOnItsOwnSpawnPoint) {
    Stage().OnPushStart();
    // GoToStage only steps forward, so this list must stay in ascending order.
    for (int stageNo : {1, 4, 9}) {
        GoToStage(stageNo);
        SCOPED_TRACE("stage " + std::to_string(stageNo));
        std::vector<EnemyBase*> ghosts = Recreate();
        const auto& points = Enemies().nowPoses();
        // A layout with fewer points than the stage's enemy number caps the count, since no two
        // ghosts may share a point.
        EXPECT_EQ(static_cast<int>(ghosts.size()), std::min<int>(Stage().stageDataManager().GetStageData(stageNo).m_enemyNum,
                                                                 static_cast<int>(points.size())));
        std::set<std::pair<float, float>> used;
        for (EnemyBase* ghost : ghosts) {
            // A ghost is placed at its point plus the formation offset, so subtracting the offset
            // recovers the point. The search allows 1e-4 for float rounding.
            glm::vec3 p = ghost->transform().localPosition();
            glm::vec2 offset = ghost->GetOffsetPos(Enemies().stageRandNo());
            glm::vec3 spawn{p.x - offset.x, p.y - offset.y, 0.0f};
            auto point = std::find_if(points.begin(), points.end(), [&](glm::vec3 q) { return glm::distance(q, spawn) < 1e-4f; });
            ASSERT_NE(point, points.end());
            // The set stores the matched point's own coordinates, not the recovered ones, so a
            // second ghost on the same point compares exactly equal and the insert fails.
            EXPECT_TRUE(used.insert({point->x, point->y}).second);
        }
    }
}

TEST_F(StageEnemyManagerTest, OneGhostCarriesTheBatteryNeverOneWithoutABatteryPicture) {
    Stage().OnPushStart();
    GoToStage(15);  // brings the Green Alien, which has no battery variant
    // The carrier may differ from one creation to the next, so a single pass could miss a wrong
    // choice.
    for (int run = 0; run < 40; ++run) {
        std::vector<EnemyBase*> ghosts = Recreate();
        ASSERT_EQ(static_cast<int>(ghosts.size()), Stage().stageDataManager().GetStageData(15).m_enemyNum);
        EXPECT_EQ(std::count_if(ghosts.begin(), ghosts.end(), [](EnemyBase* e) { return e->hasBattery(); }), 1);
        for (EnemyBase* ghost : ghosts) {
            if (ghost->hasBattery()) {
                EXPECT_FALSE(vellomir::IsNoBatteryId(ghost->id()));
            }
        }
    }
}

TEST_F(StageEnemyManagerTest, InLayoutTenTheBatteryAlwaysGoesToTheFirstGhost) {
    Stage().OnPushStart();
    GoToStage(12);  // the first boss, alone with battery templates only
    // The rule under test applies to layout 10 only, so the test first makes sure that stage 12
    // uses it.
    ASSERT_EQ(Enemies().positionNo(), 10);
    for (int run = 0; run < 20; ++run) {
        std::vector<EnemyBase*> ghosts = Recreate();
        ASSERT_FALSE(ghosts.empty());
        EXPECT_TRUE(ghosts.front()->hasBattery());
        EXPECT_EQ(ghosts.front()->id(), 101001);
    }
}

TEST_F(StageEnemyManagerTest, TheFormationOffsetAvoidsTheLight) {
    auto draws = [&](glm::vec3 light) {
        Light().m_light->transform().SetLocalPosition(light);
        std::set<int> seen;
        // Collects the distinct numbers drawn. With nine equally likely numbers, the chance that
        // 400 draws miss a given one is (8/9)^400, practically zero.
        for (int i = 0; i < 400; ++i) seen.insert(Enemies().GetStageRandNo());
        return seen;
    };
    // At the centre no offset lies farther than 3 (the farthest lie exactly 3 away): all nine.
    EXPECT_EQ(draws({0.0f, 0.0f, -10.0f}).size(), 9u);
    // At (5, 0) only (3, 0) is near.
    std::set<int> far = draws({5.0f, 0.0f, -10.0f});
    // Offset (3, 0) is 2 away from the light and drops out as number 1; the other eight remain.
    // The light's depth of -10 must not count, or (3, 0) would be far away too.
    EXPECT_EQ(far.size(), 8u);
    EXPECT_FALSE(far.contains(1));
}

TEST_F(StageEnemyManagerTest, StoppedGhostsHoldStillUntilPlayedAgain) {
    StartEmptyRun();
    EnemyBase& john = Spawn("Enemy001002", {0.0f, 4.0f});
    Frames(1);
    Enemies().StopEnemyAll();
    // This is a copy, so later movement cannot change it and the exact comparisons hold.
    glm::vec3 at = john.transform().localPosition();
    Frames(10);
    EXPECT_EQ(john.transform().localPosition(), at);
    Enemies().PlayEnemyAll();
    // One frame is enough to move a playing ghost, which shows that the ten still frames were due
    // to the stop.
    Frames(1);
    EXPECT_NE(john.transform().localPosition(), at);
}

}  // namespace
}  // namespace stage_test
