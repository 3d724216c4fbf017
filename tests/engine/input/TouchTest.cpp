// Touch phases as the backend's pointer samples become them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

namespace {

TEST(Touch, PhasesOnLandingMovingStayingAndLifting) {
    engine::Input::Reset();
    struct Step { bool down; glm::vec2 at; engine::TouchPhase phase; glm::vec2 delta; int count; };
    const std::vector<Step> steps{
        {true, {5, 5}, engine::TouchPhase::Began, {0, 0}, 1},
        {true, {8, 9}, engine::TouchPhase::Moved, {3, 4}, 1},
        {true, {8, 9}, engine::TouchPhase::Stationary, {0, 0}, 1},
        {false, {8, 9}, engine::TouchPhase::Ended, {0, 0}, 1},
        {false, {0, 0}, engine::TouchPhase::Began, {0, 0}, 0},
    };
    for (const Step& s : steps) {
        engine::Input::ReportPointer({s.down, s.at, false});
        ASSERT_EQ(engine::Input::touchCount(), s.count);
        if (s.count == 0) continue;
        EXPECT_EQ(engine::Input::GetTouch(0).phase, s.phase);
        EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, s.delta);
    }
    engine::Input::ReportPointer({true, {1, 1}, false});
    engine::Input::ReportPointer({true, {1, 1}, true});
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Canceled);
}

}  // namespace
