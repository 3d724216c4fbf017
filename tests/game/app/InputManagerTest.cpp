// The first finger's state and movement per frame, and the light movement the stage input makes of it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/app/InputManager.h"
#include "game/light/StageInputManager.h"
#include "game/scenes/GameRegistration.h"
#include "game/stage/StageManager.h"
#include "game/tuning/StageParamManager.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

using engine::TouchPhase;
using Info = InputManager::TouchInfo;

// One frame's touches; positions in platform pixels (y from the bottom of a 720x1280 screen).
using FrameTouches = std::vector<engine::Touch>;

// The second vector stays zero in every touch built here, so the differences the cases expect have
// to come from comparing positions of successive frames.
engine::Touch Finger(TouchPhase phase, float x, float y, int fingerId = 0) {
    return engine::Touch{fingerId, {x, y}, {0.0f, 0.0f}, phase};
}

// The frames are played in order and the fields after them are compared once, after the last
// frame; earlier frames just build up state.
struct InputCase {
    const char* name;
    std::vector<FrameTouches> frames;
    Info info;
    glm::vec3 position;
    glm::vec3 diff;
    bool isTouch;
    bool isTouchEnd;
};

class InputManagerTest : public ::testing::TestWithParam<InputCase> {
protected:
    // Input is static state shared between tests, so it is reset before the screen size is set.
    // The expected positions depend on the height: the manager reports y as 1280 minus the
    // platform's y.
    void SetUp() override {
        RegisterGame();
        engine::Input::Reset();
        engine::Input::SetScreenSize({720, 1280});
    }
    testing_support::ManualFrame m_frame;
};

TEST_P(InputManagerTest, ReadsTheFirstFinger) {
    const InputCase& c = GetParam();
    auto& input = engine::GameObject::Create("Input").AddComponent<InputManager>();
    for (const FrameTouches& touches : c.frames) {
        engine::Input::SetTouches(touches);
        m_frame.Run();
    }
    EXPECT_EQ(input.Info(), c.info);
    EXPECT_EQ(input.TouchPosition(), c.position);
    EXPECT_EQ(input.TouchDiff(), c.diff);
    EXPECT_EQ(input.IsTouch(), c.isTouch);
    EXPECT_EQ(input.IsTouchEnd(), c.isTouchEnd);
}

// With y turned over, LAND is (100, 280), MOVE and STAY are (130, 290) and LIFT is (150, 300).
// LAND to MOVE thus differs by (30, 10), and MOVE to LIFT by (20, 10).
const FrameTouches LAND{Finger(TouchPhase::Began, 100, 1000)};
const FrameTouches MOVE{Finger(TouchPhase::Moved, 130, 990)};
const FrameTouches STAY{Finger(TouchPhase::Stationary, 130, 990)};
const FrameTouches LIFT{Finger(TouchPhase::Ended, 150, 980)};
const FrameTouches NONE{};

// IsTouch holds while a finger moves or rests, not on the frame it lands, lifts or is cancelled. A
// landing has zero difference even right after a lift elsewhere, or the jump from (150, 300) to
// (600, 1180) would count as a drag. A cancelled touch still reports its position and difference,
// yet counts as neither touching nor ended.
INSTANTIATE_TEST_SUITE_P(
    Phases, InputManagerTest,
    ::testing::Values(
        InputCase{"NoFinger", {NONE}, Info::None, {0, 0, 0}, {0, 0, 0}, false, false},
        InputCase{"Landing", {NONE, LAND}, Info::TouchStart, {100, 280, 0}, {0, 0, 0}, false, false},
        InputCase{"Moving", {LAND, MOVE}, Info::TouchingMove, {130, 290, 0}, {30, 10, 0}, true, false},
        InputCase{"Staying", {LAND, MOVE, STAY}, Info::TouchingStay, {130, 290, 0}, {0, 0, 0}, true, false},
        InputCase{"Lifting", {LAND, MOVE, LIFT}, Info::TouchEnd, {150, 300, 0}, {20, 10, 0}, false, true},
        InputCase{"AfterLifting", {LAND, MOVE, LIFT, NONE}, Info::None, {0, 0, 0}, {0, 0, 0}, false, false},
        InputCase{"LandingRightAfterLifting", {LAND, LIFT, FrameTouches{Finger(TouchPhase::Began, 600, 100)}},
                  Info::TouchStart, {600, 1180, 0}, {0, 0, 0}, false, false},
        InputCase{"Cancelled", {LAND, FrameTouches{Finger(TouchPhase::Canceled, 110, 1000)}}, static_cast<Info>(4),
                  {110, 280, 0}, {10, 0, 0}, false, false},
        InputCase{"SecondFingerIgnored",
                  {LAND, FrameTouches{Finger(TouchPhase::Moved, 130, 990), Finger(TouchPhase::Began, 500, 500, 1)}},
                  Info::TouchingMove, {130, 290, 0}, {30, 10, 0}, true, false}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

// The stage scene's trio, created in the wrong order on purpose: the execution order still runs
// the input manager first, so the stage input sees this frame's finger.
class StageInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGame();
        engine::Input::Reset();
        engine::Input::SetScreenSize({720, 1280});
        m_stageInput = &engine::GameObject::Create("StageInput").AddComponent<StageInputManager>();
        engine::GameObject::Create("Stage").AddComponent<StageManager>();
        engine::GameObject::Create("StageParam").AddComponent<StageParamManager>();
        engine::GameObject::Create("Input").AddComponent<InputManager>();
    }
    // Two frames are needed: the landing gives the position to measure from, and the move in the
    // next frame gives the difference that Move() is made of. Each call lands anew, so a test can
    // call it twice.
    glm::vec3 MoveAfterDrag(glm::vec2 from, glm::vec2 to) {
        engine::Input::SetTouches({Finger(TouchPhase::Began, from.x, from.y)});
        m_frame.Run();
        engine::Input::SetTouches({Finger(TouchPhase::Moved, to.x, to.y)});
        m_frame.Run();
        return m_stageInput->Move();
    }
    testing_support::ManualFrame m_frame;
    StageInputManager* m_stageInput = nullptr;
};

// Ten pixels times 0.04 is 0.4, and 25 times 0.04 is 1.0. The input manager reports the upward
// drag as y going from 680 to 655, so the stage input has to turn the sign of -25 back.
TEST_F(StageInputTest, OnePixelMovesTheLightFourHundredthsAndUpIsUp) {
    glm::vec3 move = MoveAfterDrag({300, 600}, {310, 625});
    EXPECT_FLOAT_EQ(move.x, 0.4f);
    EXPECT_FLOAT_EQ(move.y, 1.0f) << "the finger went up 25 pixels, so does the light";
    EXPECT_EQ(move.z, 0.0f);
}

// Unclamped, 100 pixels would give 4 units. Each axis is limited by itself: a limit on the
// vector's length would leave about 1.41 on both axes of this diagonal.
TEST_F(StageInputTest, AHundredPixelSwipeInOneFrameIsClampedToTwoUnits) {
    EXPECT_EQ(MoveAfterDrag({300, 600}, {400, 500}), glm::vec3(2.0f, -2.0f, 0.0f));
    EXPECT_EQ(MoveAfterDrag({400, 600}, {300, 700}), glm::vec3(-2.0f, 2.0f, 0.0f));
}

TEST_F(StageInputTest, TheLandingFrameDoesNotMoveTheLight) {
    engine::Input::SetTouches({Finger(TouchPhase::Began, 300, 600)});
    m_frame.Run();
    EXPECT_EQ(m_stageInput->Move(), glm::vec3(0.0f));
}

// Neither StageManager nor StageParamManager exists here. With them the 100 pixel drag would give
// the full 2 units; without them the move keeps its initial zero.
TEST(StageInputWithoutStage, KeepsItsLastMoveWhileAManagerIsMissing) {
    testing_support::ManualFrame frame;
    RegisterGame();
    engine::Input::Reset();
    engine::GameObject::Create("Input").AddComponent<InputManager>();
    auto& stageInput = engine::GameObject::Create("StageInput").AddComponent<StageInputManager>();
    engine::Input::SetTouches({Finger(TouchPhase::Began, 300, 600)});
    frame.Run();
    engine::Input::SetTouches({Finger(TouchPhase::Moved, 400, 600)});
    frame.Run();
    EXPECT_EQ(stageInput.Move(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace vellomir
