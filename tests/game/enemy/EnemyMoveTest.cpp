// The movement patterns, frame by frame on the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "game/enemy/EnemyMove.h"
#include "game/enemy/EnemyMoveCurve.h"
#include "game/enemy/EnemyMoveEscape.h"
#include "game/enemy/EnemyMoveFix.h"
#include "game/enemy/EnemyUtil.h"
#include "tests/game/enemy/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::EnemyMove;
using vellomir::EnemyMoveFix;
using vellomir::EnemyUtil;

class EnemyMoveTest : public StageFixture {
protected:
    static glm::vec2 Pos(const EnemyBase& enemy) { return glm::vec2(enemy.transform().localPosition()); }

    // The unit directions of a mover's step, one entry each time it turns, over frames.
    std::vector<glm::vec2> Turns(const EnemyBase& enemy, int frames) {
        std::vector<glm::vec2> turns;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            glm::vec2 direction = glm::normalize(glm::vec2(static_cast<const EnemyMove&>(enemy).vec()));
            if (turns.empty() || glm::distance(turns.back(), direction) > 1e-3f) turns.push_back(direction);
        }
        return turns;
    }

    static void ExpectDirections(const std::vector<glm::vec2>& turns, const std::vector<glm::vec2>& expected) {
        ASSERT_GE(turns.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("turn " + std::to_string(i));
            glm::vec2 want = glm::normalize(expected[i]);
            EXPECT_NEAR(turns[i].x, want.x, 1e-3f);
            EXPECT_NEAR(turns[i].y, want.y, 1e-3f);
        }
    }
};

TEST_F(EnemyMoveTest, AStraightStepTurnsOneAxisAFrameAtTheBounds) {
    engine::Transform& t = engine::GameObject::Create("Mover").transform();
    struct Case {
        glm::vec3 from, vec, vecAfter;
    };
    const float yMax = Stage().MOVE_ENEMY_Y_MAX();
    const Case cases[] = {
        {{7.55f, 0.0f, 0.0f}, {0.1f, 0.1f, 0.0f}, {-0.1f, 0.1f, 0.0f}},           // past the right bound
        {{-7.55f, 0.0f, 0.0f}, {-0.1f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}},          // past the left bound
        {{0.0f, yMax - 0.05f, 0.0f}, {0.0f, 0.1f, 0.0f}, {0.0f, -0.1f, 0.0f}},     // past the top
        {{7.55f, yMax - 0.05f, 0.0f}, {0.1f, 0.1f, 0.0f}, {-0.1f, 0.1f, 0.0f}},   // a corner: only x this frame
        {{0.0f, 0.0f, 0.0f}, {0.1f, 0.1f, 0.0f}, {0.1f, 0.1f, 0.0f}},             // inside
    };
    for (const Case& c : cases) {
        t.SetLocalPosition(c.from);
        glm::vec3 vec = c.vec, org = c.vec * 2.0f;
        EnemyUtil::UpdateMove(true, t, vec, org);
        EXPECT_EQ(t.localPosition(), c.from + c.vec);  // never clamped
        EXPECT_EQ(vec, c.vecAfter);
        EXPECT_EQ(org, c.vecAfter * 2.0f);
    }
    glm::vec3 vec{0.1f, 0.0f, 0.0f}, org = vec;
    t.SetLocalPosition({0.0f, 0.0f, 0.0f});
    EnemyUtil::UpdateMove(false, t, vec, org);  // frozen
    EXPECT_EQ(t.localPosition(), glm::vec3(0.0f));
}

TEST_F(EnemyMoveTest, TheFacingFollowsTheMovement) {
    engine::Transform& t = engine::GameObject::Create("Facer").transform();
    EnemyUtil::UpdateScale(true, t, 0.5f);  // moving right: the left-facing picture flips
    EXPECT_LT(t.localScale().x, 0.0f);
    EnemyUtil::UpdateScale(true, t, 0.5f);
    EXPECT_LT(t.localScale().x, 0.0f);
    EnemyUtil::UpdateScale(false, t, -0.5f);  // frozen ghosts keep their facing
    EXPECT_LT(t.localScale().x, 0.0f);
    EnemyUtil::UpdateScale(true, t, -0.5f);
    EXPECT_GT(t.localScale().x, 0.0f);
}

TEST_F(EnemyMoveTest, AMoverWithoutSpeedNeverMoves) {
    vellomir::EnemyModel row = Row(1002);
    row.Speed = 0;
    EnemyBase& john = Spawn("Enemy001002", row, {2.0f, 2.0f});
    Frames(30);
    EXPECT_EQ(Pos(john), glm::vec2(2.0f, 2.0f));
    EXPECT_GT(john.transform().localScale().x, 0.0f);
}

TEST_F(EnemyMoveTest, LitMoversSlowDownAndTakeTheirSpeedBack) {
    auto& john = static_cast<EnemyMove&>(Spawn("Enemy001002", {0.0f, 3.0f}));
    Frames(1);
    glm::vec3 full = john.vec();
    john.StartDamage();
    EXPECT_EQ(john.vec(), full * 0.5f);
    john.EndDamage();
    EXPECT_EQ(john.vec(), full);
}

TEST_F(EnemyMoveTest, FormationLayoutTwoRowZeroShuttlesAlongItsDiagonal) {
    // Spawn point 2 of layout 2 is the box's lower-left corner; row 0 sends it along (1, 1).
    EnemyBase& mikey = Spawn("Enemy001012", {-3.0f, -3.0f}, 2, 2, /*randTableNo*/ 3);
    ASSERT_EQ(static_cast<EnemyMoveFix&>(mikey).randTableNo(), 0);
    ExpectDirections(Turns(mikey, 400), {{1, 1}, {-1, -1}, {1, 1}});
    const float step = 0.05f;  // Speed 5: it may stand one step beyond the box for a frame
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        EXPECT_LE(std::abs(Pos(mikey).x), 3.0f + step);
        EXPECT_LE(std::abs(Pos(mikey).y), 3.0f + step);
    }
}

TEST_F(EnemyMoveTest, FormationLayoutTwoRunsAnEdgeTurnsACornerAndCutsAcrossEachWay) {
    // Row 1 from the upper-right corner (point 0, entry (-1, 0)): left along the top, then entry 1
    // down the left edge, then entries 2 and 3 together across to the upper right, then the opposite
    // entry, (-1, 0), again. Row 2 from the lower-left corner (point 2) counts the entries backwards.
    EnemyBase& row1 = Spawn("Enemy001012", {3.0f, 3.0f}, 2, 0, /*randTableNo*/ 1);
    ExpectDirections(Turns(row1, 600), {{-1, 0}, {0, -1}, {1, 1}, {-1, 0}});
    EnemyBase& row2 = Spawn("Enemy001012", {-3.0f, -3.0f}, 2, 2, /*randTableNo*/ 5);
    ExpectDirections(Turns(row2, 600), {{0, 1}, {1, 0}, {-1, -1}, {0, 1}});
}

TEST_F(EnemyMoveTest, FormationLayoutThreeDrawsInToTheCentreAndOut) {
    EnemyBase& corner = Spawn("Enemy001012", {3.0f, 3.0f}, 3, 0);
    EnemyBase& edge = Spawn("Enemy001012", {0.0f, 3.0f}, 3, 4);
    ExpectDirections(Turns(corner, 300), {{-1, -1}, {1, 1}});
    EXPECT_LE(std::abs(Pos(edge).x), 1e-5f);  // straight down and up its axis
}

TEST_F(EnemyMoveTest, FormationMoversStandInOtherLayoutsAtTheirOffset) {
    EnemyBase& mikey = Spawn("Enemy001012", {1.8f, 0.0f}, 1, 5, 0, /*stageRandNo*/ 1);
    EXPECT_EQ(Pos(mikey), glm::vec2(1.8f + 3.0f, 0.0f));  // offset (3, 0)
    Frames(30);
    EXPECT_EQ(Pos(mikey), glm::vec2(4.8f, 0.0f));
}

TEST_F(EnemyMoveTest, AStandingEscaperBoltsAFifthOfASecondAfterTheLightReachesItThenStandsAgain) {
    vellomir::EnemyModel row = Row(1003);
    row.Speed = 0;
    row.Param = "10,0.5";
    auto& lucy = static_cast<vellomir::EnemyMoveEscape&>(Spawn("Enemy001003_b", row, {0.0f, 2.0f}));
    Frames(1);
    lucy.StartDamage();
    std::vector<float> steps;
    glm::vec2 last = Pos(lucy);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        steps.push_back(glm::distance(Pos(lucy), last));
        last = Pos(lucy);
    }
    int moving = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == 0.0f) continue;
        ++moving;
        EXPECT_NEAR(steps[i], 0.1f, 1e-4f) << "frame " << i;
        EXPECT_GE(i, 11u);  // waited 0.2 s
    }
    EXPECT_NEAR(moving, 30, 1);  // 0.5 s of dash
    EXPECT_EQ(steps.back(), 0.0f);
    EXPECT_EQ(lucy.escapePhase(), vellomir::EnemyMoveEscape::Idle);
}

TEST_F(EnemyMoveTest, AMovingEscaperDashesAtItsFactorAndSlowsBack) {
    auto& lucy = static_cast<vellomir::EnemyMoveEscape&>(Spawn("Enemy001003", {0.0f, 0.0f}));  // Speed 3, "4,0.5"
    Frames(1);
    glm::vec3 full = lucy.vec();
    lucy.StartDamage();
    EXPECT_EQ(lucy.vec(), full);  // no slowing down when lit
    Frames(13);
    EXPECT_NEAR(glm::length(lucy.vec()), glm::length(full) * 4.0f, 1e-5f);
    lucy.StartDamage();  // no new dash while one runs
    Frames(31);
    EXPECT_NEAR(glm::length(lucy.vec()), glm::length(full), 1e-5f);
}

TEST_F(EnemyMoveTest, ACurveStartsItsSwingFromItsPlace) {
    auto& falcon = static_cast<vellomir::EnemyMoveCurve&>(Spawn("Enemy001011", {0.0f, 2.0f}));
    Frames(1);
    // Falcon: Speed 12 (0.12 a frame of travel), Param 300 (3 degrees a frame of swing); one frame run.
    const float swing = 3.0f * glm::pi<float>() / 180.0f;
    EXPECT_FLOAT_EQ(falcon.curveDistance(), 5.0f);  // the least amplitude (the start lies within it)
    if (falcon.horizontal()) {
        EXPECT_NEAR(falcon.angle(), 2.0f / 5.0f * glm::half_pi<float>() + swing, 1e-5f);
        EXPECT_NEAR(std::abs(Pos(falcon).x), 0.12f, 1e-5f);
        EXPECT_NEAR(Pos(falcon).y, std::sin(falcon.angle()) * 5.0f, 1e-5f);
    } else {
        EXPECT_NEAR(falcon.angle(), swing, 1e-5f);
        EXPECT_NEAR(Pos(falcon).x, std::sin(swing) * 5.0f, 1e-5f);
        EXPECT_NEAR(std::abs(Pos(falcon).y - 2.0f), 0.12f, 1e-5f);
    }
}

}  // namespace
}  // namespace stage_test
