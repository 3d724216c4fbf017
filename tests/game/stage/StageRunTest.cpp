// A run through the stage controller: the start, the clock that only runs under a finger, the combo
// and bonus timers, the end by time, by no ghost left and by giving up, the result and the way back.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

using RunTest = StageFixture;

// A volume far off the stage that runs its action when something first touches it.
struct ContactProbe : engine::Component {
    std::function<void()> onEnter;
    void OnTriggerEnter(const engine::TriggerContact&) override {
        if (onEnter) onEnter();
    }
};

ContactProbe& MakeProbePair(const char* name, glm::vec3 at) {
    auto& probe = engine::GameObject::Create(name);
    probe.transform().SetPosition(at);
    probe.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
    auto& other = engine::GameObject::Create(std::string(name) + "Touched");
    other.transform().SetPosition(at);
    other.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
    return probe.AddComponent<ContactProbe>();
}

TEST_F(RunTest, TheStartButtonBeginsARunOfStageOne) {
    EXPECT_FALSE(Stage().isPlay());
    EXPECT_EQ(Enemies().EnemyNum(), 0);
    StartRun();
    EXPECT_TRUE(Stage().isPlay());
    EXPECT_EQ(Stage().NowStageNo(), 1);
    EXPECT_GT(Enemies().EnemyNum(), 0);
    EXPECT_FLOAT_EQ(Stage().LimitTime(), 20.0f);
}

TEST_F(RunTest, ClockAndTimersStandStillWithoutAFinger) {
    StartRun();
    Stage().AddCombo({0, 0, 0});
    Stage().AddCombo({0, 0, 0});
    for (int i = 0; i < 80; ++i) Stage().AddBonus();
    ASSERT_TRUE(Stage().IsBonus());
    const float limit = Stage().LimitTime();

    Lift(300);  // five seconds without a finger: nothing runs out
    EXPECT_FLOAT_EQ(Stage().LimitTime(), limit);
    EXPECT_EQ(Stage().dispCombo(), 1);
    EXPECT_TRUE(Stage().IsBonus());

    Touch(1);  // the landing frame does not count either
    EXPECT_FLOAT_EQ(Stage().LimitTime(), limit);
    Touch(60);
    EXPECT_NEAR(Stage().LimitTime(), limit - 1.0f, 1e-4f);
    EXPECT_EQ(Stage().dispCombo(), 1);
    Touch(31);  // 1.5 s of touching ends the chain
    EXPECT_EQ(Stage().dispCombo(), 0);
}

TEST_F(RunTest, BonusDoublesKillsAndOnlyChainedKillsGiveItTime) {
    StartRun();
    for (int i = 0; i < 79; ++i) Stage().AddBonus();
    EXPECT_FALSE(Stage().IsBonus());
    Stage().AddBonus();  // the eightieth unchained kill fills the gauge
    ASSERT_TRUE(Stage().IsBonus());
    EXPECT_EQ(Stage().BonusCount(), 1);
    EXPECT_FLOAT_EQ(Stage().LimitTime(), 24.0f);  // a bonus gives 4 s back

    Stage().AddScore(100, {0, 0, 0});
    EXPECT_EQ(Stage().bonusScore(), 200);
    EXPECT_EQ(Stage().score(), 0);
    Stage().AddCombo({0, 0, 0});  // first of a chain: no time back
    Stage().AddCombo({0, 0, 0});  // chained: 0.1 s back
    Stage().AddCombo({0, 0, 0});  // chained: 0.1 s back
    Stage().AddBonus();           // a bonus in progress is not refilled
    Touch(1 + 311);
    EXPECT_TRUE(Stage().IsBonus());
    Touch(2);
    EXPECT_FALSE(Stage().IsBonus());
    EXPECT_EQ(Stage().score(), 200);
    EXPECT_EQ(Stage().bonusScore(), 0);
}

TEST_F(RunTest, ARunEndingInABonusAddsTheBonusScoreOnce) {
    StartRun();
    for (int i = 0; i < 80; ++i) Stage().AddBonus();
    Stage().AddScore(100, {0, 0, 0});
    Stage().AddScore(100, {0, 0, 0});
    // The limit and the bonus run out in the same frame; the run's end takes the bonus score.
    Stage().AddTime(4.99f - Stage().LimitTime());
    Touch(1);
    ASSERT_TRUE(RunUntilPhase(PHASE::END, 400));
    EXPECT_TRUE(Stage().IsBonus());  // the bonus was not ended by its timer: the end took its score
    EXPECT_EQ(Stage().score(), 400);
    EXPECT_FLOAT_EQ(Stage().LimitTime(), 0.0f);
    Lift(1);
    EXPECT_EQ(Stage().score(), 400);
}

TEST_F(RunTest, PauseKeepsTheClockAndGivingUpZeroesTheResult) {
    StartRun();
    Stage().AddCombo({0, 0, 0});
    Stage().AddCombo({0, 0, 0});
    Stage().AddScore(100, {0, 0, 0});
    for (int i = 0; i < 80; ++i) Stage().AddBonus();
    Touch(31);
    const float limit = Stage().LimitTime();

    Stage().OnPushPause();
    EXPECT_EQ(Stage().phase(), PHASE::PAUSE);
    EXPECT_FALSE(Stage().isPlay());
    Touch(60);
    EXPECT_FLOAT_EQ(Stage().LimitTime(), limit);
    Stage().OnPushPauseClose();
    EXPECT_EQ(Stage().phase(), PHASE::PLAY);

    Stage().OnPushPause();
    Stage().OnPushPauseGiveUp();
    EXPECT_EQ(Stage().phase(), PHASE::END);
    EXPECT_EQ(Stage().score(), 0);
    EXPECT_EQ(Stage().EnemyCount(), 0);
    EXPECT_EQ(Stage().dispMaxCombo(), 0);
    EXPECT_EQ(Stage().BonusCount(), 0);
    EXPECT_FLOAT_EQ(Stage().LimitTime(), 0.0f);

    // Nothing to pay and no star for an empty result.
    const auto gold = Save().gold();
    const int stars = Save().starNum();
    Lift(1);
    ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
    m_game.Frames(30);
    EXPECT_EQ(Save().gold(), gold);
    EXPECT_EQ(Save().starNum(), stars);
}

TEST_F(RunTest, TimeUpEndsTheRunThenTheScoreIsPaidAndTheEndButtonStartsAgain) {
    StartRun();
    Stage().AddScore(150, {0, 0, 0});
    const auto gold = Save().gold();
    const int stars = Save().starNum();
    Touch(1 + 1199);
    EXPECT_EQ(Stage().phase(), PHASE::PLAY);
    Touch(2);
    ASSERT_EQ(Stage().phase(), PHASE::END);
    EXPECT_FLOAT_EQ(Stage().LimitTime(), 0.0f);
    EXPECT_NEAR(Stage().playTime(), 1202 * FRAME, 1e-3f);

    Lift(1);
    ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
    m_game.Frames(60);  // the flying number and the count-up
    EXPECT_EQ(Save().gold(), gold + 150);
    EXPECT_EQ(Save().starNum(), stars + 1);
    EXPECT_EQ(Save().maxScore(), 150);
    EXPECT_EQ(Stage().score(), 0);  // paid out

    Stage().OnPushEnd();
    Stage().OnPushEnd();  // a second press during the fade starts no second return
    EXPECT_EQ(Stage().phase(), PHASE::ENDFADE);
    ASSERT_TRUE(RunUntilPhase(PHASE::START));
    EXPECT_EQ(Stage().NowStageNo(), 1);
    EXPECT_FLOAT_EQ(Stage().LimitTime(), 20.0f);
    EXPECT_EQ(Enemies().EnemyNum(), 0);
    StartRun();
    EXPECT_GT(Enemies().EnemyNum(), 0);
}

// Counters a record brings to their limit stay there; a score past 32 bits is paid whole.
TEST_F(RunTest, CountersAtTheirLimitsStayThereAndABigScoreIsPaidWhole) {
    constexpr int INT_TOP = std::numeric_limits<int>::max();
    constexpr std::int64_t GOLD_TOP = std::numeric_limits<std::int64_t>::max();
    Save().gold() = GOLD_TOP - 10;
    Save().starNum() = INT_TOP;
    Save().playCount() = INT_TOP;
    StartRun();
    for (int kill = 0; kill < 3; ++kill) Stage().AddScore(INT_TOP, {0, 0, 0});
    EXPECT_EQ(Stage().score(), 3 * std::int64_t{INT_TOP});
    Touch(1 + 1201);
    ASSERT_EQ(Stage().phase(), PHASE::END);
    Lift(1);
    ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
    m_game.Frames(30);
    EXPECT_EQ(Save().gold(), GOLD_TOP);
    EXPECT_EQ(Save().starNum(), INT_TOP);
    EXPECT_EQ(Save().playCount(), INT_TOP);
    EXPECT_EQ(Save().maxScore(), INT_TOP);  // the record's best score is 32 bits
}

TEST_F(RunTest, NoGhostLeftEndsTheRun) {
    StartRun();
    Enemies().AllDelete();
    Lift(1);
    EXPECT_EQ(Stage().phase(), PHASE::END);
    EXPECT_GT(Stage().LimitTime(), 0.0f);
}

TEST_F(RunTest, NextStageJoinsTheSameRun) {
    StartRun();
    Stage().AddScore(100, {0, 0, 0});
    Touch(31);
    const int ghosts = Enemies().EnemyNum();
    const float limit = Stage().LimitTime();
    Stage().NextStage();
    EXPECT_EQ(Stage().NowStageNo(), 2);
    EXPECT_GT(Enemies().EnemyNum(), ghosts);
    EXPECT_EQ(Stage().phase(), PHASE::PLAY);
    EXPECT_FLOAT_EQ(Stage().LimitTime(), limit);
    EXPECT_EQ(Stage().score(), 100);
}

TEST_F(RunTest, GhostsOfTheNextStageArriveOnceTheStepsContactEventsAreHandedOut) {
    StartRun(false);
    // One step: the first contact kills every ghost (few left, many times over); a later contact
    // of the same step still sees stage 1 with no ghost.
    int stageSeen = 0, ghostsSeen = -1;
    MakeProbePair("Killer", {100.0f, 100.0f, 0.0f}).onEnter = [] {
        for (vellomir::EnemyBase* ghost : Enemies().Enemies()) Stage().Attack(ghost, ghost->HP());
    };
    MakeProbePair("Watcher", {-100.0f, 100.0f, 0.0f}).onEnter = [&] {
        stageSeen = Stage().NowStageNo();
        ghostsSeen = Enemies().EnemyNum();
    };
    ASSERT_TRUE(m_game.RunUntil([&] { return stageSeen != 0; }, 10));
    EXPECT_EQ(stageSeen, 1);
    EXPECT_EQ(ghostsSeen, 0);
    EXPECT_EQ(Stage().NowStageNo(), 2) << "one next stage, started after the step";
    EXPECT_GT(Enemies().EnemyNum(), 0);
    Lift(1);
    EXPECT_EQ(Stage().phase(), PHASE::PLAY);
}

TEST_F(RunTest, HitsReachTheGhostAndAKillScoresIt) {
    StartRun(false);
    std::vector<vellomir::EnemyBase*> ghosts = Enemies().Enemies();
    ASSERT_FALSE(ghosts.empty());
    engine::Ref<vellomir::EnemyBase> ghost(ghosts.front());
    const int hp = ghost->HP();
    const int points = ghost->Score();

    Stage().StartAttack(ghost.Get());
    Stage().Attack(ghost.Get(), 5);
    EXPECT_EQ(ghost->HP(), hp - 5);
    Stage().SetAttackStop(true);
    Stage().Attack(ghost.Get(), 5);
    EXPECT_EQ(ghost->HP(), hp - 5);
    Stage().SetAttackStop(false);

    Stage().Attack(ghost.Get(), hp);
    EXPECT_EQ(Stage().score(), points);  // the first kill of a chain scores its points
    EXPECT_EQ(Stage().EnemyCount(), 1);
    EXPECT_EQ(Stage().dispCombo(), 0);
    if (Stage().NowStageNo() == 1) {
        EXPECT_EQ(Enemies().EnemyNum(), static_cast<int>(ghosts.size()) - 1);
    }
}

TEST_F(RunTest, ATutorialGiftOfGoldIsSavedAtOnceAndLeavesTheScore) {
    StartRun();
    Stage().AddScore(100, {0, 0, 0});
    const auto gold = Save().gold();
    Stage().SetShopAdd(300);
    EXPECT_EQ(Save().gold(), gold + 300);
    m_game.Frames(20);
    EXPECT_EQ(Stage().score(), 100);
}

}  // namespace
}  // namespace stage_test
