// Routines against the virtual clock: frame waits, timed waits, predicates, nesting and stopping.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"
#include "support/ManualFrame.h"

namespace {

// Offers one routine for each kind of wait, all writing to the same list. Child and Parent write
// the markers 100 and 200 in place of frame numbers, so the list shows which of them went on
// first.
class Runner : public engine::Component {
public:
    std::vector<std::uint64_t> stamps;  // frame numbers at which the routine went on

    engine::Routine EveryFrame(int count) {
        // Stamps before each wait and once more after the last, so a count of 3 leaves four
        // stamps.
        for (int i = 0; i < count; ++i) {
            stamps.push_back(engine::Time::frameCount());
            co_await engine::NextFrame{};
        }
        stamps.push_back(engine::Time::frameCount());
    }
    engine::Routine AfterSeconds(float seconds) {
        co_await engine::Seconds{seconds};
        stamps.push_back(engine::Time::frameCount());
    }
    engine::Routine UntilFlag() {
        // The condition reads the flag through this, so the component has to outlive the wait.
        co_await engine::WaitUntil{[this] { return flag; }};
        stamps.push_back(engine::Time::frameCount());
    }
    engine::Routine Child() {
        co_await engine::Seconds{0.1f};
        stamps.push_back(100);
    }
    engine::Routine Parent() {
        // Goes on only when Child has run to its end.
        co_await Child();
        stamps.push_back(200);
    }
    bool flag = false;
};

class RoutineTest : public ::testing::Test {
protected:
    testing_support::ManualFrame frame;
    Runner* runner = nullptr;
    void SetUp() override {
        // With frame 1 already run, whatever a routine does at its start is stamped 1.
        frame.Run();  // frame 1
        runner = &engine::GameObject::Create("runner").AddComponent<Runner>();
    }
};

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenOncePerFrame) {
    runner->StartRoutine(runner->EveryFrame(3));
    // No frame has run since the start, so this stamp was made inside StartRoutine itself.
    EXPECT_EQ(runner->stamps, (std::vector<std::uint64_t>{1}));
    frame.Run(3);
    EXPECT_EQ(runner->stamps, (std::vector<std::uint64_t>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, SecondsWaitOnTheGameClock) {
    runner->StartRoutine(runner->AfterSeconds(0.5f));
    // Half a second is 30 frames; 29 bring the clock to frame 30, one short.
    frame.Run(29);
    EXPECT_TRUE(runner->stamps.empty());
    frame.Run();  // frame 31: 30 frames of 1/60 s after frame 1
    EXPECT_EQ(runner->stamps, (std::vector<std::uint64_t>{31}));
}

TEST_F(RoutineTest, WaitUntilAndWaitingOnAChild) {
    runner->StartRoutine(runner->UntilFlag());
    engine::RoutineHandle parent = runner->StartRoutine(runner->Parent());
    // Frames 2 and 3 pass with the flag down. It goes up between frames, so frame 4 is the first
    // to see it.
    frame.Run(2);
    runner->flag = true;
    frame.Run();
    EXPECT_EQ(runner->stamps.front(), 4u);
    // Child waits 0.1 s, about six frames from frame 1, so ten more are ample for it and then
    // Parent to finish.
    frame.Run(10);
    EXPECT_EQ(runner->stamps, (std::vector<std::uint64_t>{4, 100, 200}));
    EXPECT_FALSE(parent.IsRunning());
}

TEST_F(RoutineTest, StoppingFromOutsideAndEndingWithTheOwner) {
    engine::RoutineHandle handle = runner->StartRoutine(runner->EveryFrame(100));
    frame.Run(2);
    runner->StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    std::size_t seen = runner->stamps.size();
    frame.Run(3);
    EXPECT_EQ(runner->stamps.size(), seen);

    engine::RoutineHandle second = runner->StartRoutine(runner->EveryFrame(100));
    // Switching the owner off ends its routines at once, without waiting for a frame.
    runner->gameObject().SetActive(false);
    EXPECT_FALSE(second.IsRunning());
    runner->gameObject().SetActive(true);
    seen = runner->stamps.size();
    frame.Run(2);
    EXPECT_EQ(runner->stamps.size(), seen);  // deactivation ended it for good

    runner->StartRoutine(runner->EveryFrame(100));
    engine::Destroy(runner->gameObject());
    // The count is checked after one more frame, which lets the destruction take effect.
    frame.Run();
    EXPECT_EQ(frame.world.Routines().Count(), 0u);
}

}  // namespace

namespace {

// Stops another owner's routine while the scheduler is going through its routines, then waits once
// more so that it is still alive when the test counts.
class Stopper : public engine::Component {
public:
    // Points at a handle held by the test, and must be set before the routine resumes from its
    // first wait.
    engine::RoutineHandle* victim = nullptr;
    engine::Routine StopOtherThenWait() {
        // Without this wait the stop would happen inside StartRoutine, outside the frame's pass.
        co_await engine::NextFrame{};
        StopRoutine(*victim);  // from inside the pass: swept after it, never resumed again
        co_await engine::NextFrame{};
    }
};

}  // namespace

// Stopping by owner touches only that owner's routines and leaves nothing of it on the books, even
// when a routine of one owner stops another owner's in the middle of the frame's pass.
TEST_F(RoutineTest, StoppingOneOwnerLeavesTheOthersAndNothingBehind) {
    auto& other = engine::GameObject::Create("other").AddComponent<Runner>();
    auto& stopper = engine::GameObject::Create("stopper").AddComponent<Stopper>();
    runner->StartRoutine(runner->EveryFrame(100));
    runner->StartRoutine(runner->AfterSeconds(100.0f));
    engine::RoutineHandle victim = other.StartRoutine(other.EveryFrame(100));
    stopper.victim = &victim;
    stopper.StartRoutine(stopper.StopOtherThenWait());
    // Four routines but three owners, since runner has two of them.
    EXPECT_EQ(frame.world.Routines().OwnerCount(), 3u);

    frame.Run();
    EXPECT_FALSE(victim.IsRunning());
    std::size_t otherSeen = other.stamps.size();
    runner->StopAllRoutines();
    EXPECT_EQ(frame.world.Routines().Count(), 1u);  // the stopper's
    std::size_t seen = runner->stamps.size();
    frame.Run(3);
    EXPECT_EQ(runner->stamps.size(), seen);
    EXPECT_EQ(other.stamps.size(), otherSeen);
    // The stopper's second wait ended in these frames, so its routine finished by itself and its
    // owner entry went with it.
    EXPECT_EQ(frame.world.Routines().Count(), 0u);
    EXPECT_EQ(frame.world.Routines().OwnerCount(), 0u);
}
