// Touch phases as the backend's pointer samples become them.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/input/Input.h"

namespace {

// The table plays one finger from landing to gone, one pointer sample per row, with Reset first so
// no finger from an earlier test is still held.
TEST(Touch, PhasesOnLandingMovingStayingAndLifting) {
    engine::Input::Reset();
    struct Step { bool down; glm::vec2 at; engine::TouchPhase phase; glm::vec2 delta; int count; };
    // Each row is judged against the row before it: going from (5, 5) to (8, 9) gives a delta of
    // (3, 4), and the same place again gives Stationary. A lifted finger stays listed for one more
    // report as Ended, still with count 1, and the next up sample empties the list.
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
        // With no touch listed there is nothing to read at index 0, so the phase and delta in the
        // last row are fillers that are not compared.
        if (s.count == 0) continue;
        EXPECT_EQ(engine::Input::GetTouch(0).phase, s.phase);
        EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, s.delta);
    }
    engine::Input::ReportPointer({true, {1, 1}, false});
    // The last field cancels a held finger even though the sample still says it is down.
    engine::Input::ReportPointer({true, {1, 1}, true});
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Canceled);
}

}  // namespace

namespace {

// A broken driver or a hostile script may report any float; the light must never follow it.
TEST(Touch, ImpossiblePositionsAreDropped) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Besides NaN and infinity on either axis, finite values are refused when they lie too far
    // out. -800 is dropped while the -30 at the end is kept, so the limit on x lies between them.
    const std::vector<glm::vec2> impossible{{nan, 5}, {5, nan}, {inf, 5}, {5, -inf}, {1e30f, 5}, {5, -1e9f}, {-800, 5}};
    for (const glm::vec2 bad : impossible) {
        SCOPED_TRACE(testing::Message() << bad.x << ", " << bad.y);
        engine::Input::Reset();
        engine::Input::ReportPointer({true, bad, false});
        EXPECT_EQ(engine::Input::touchCount(), 0) << "a finger landed nowhere";

        engine::Input::ReportPointer({true, {100, 200}, false});
        // A bad sample for a held finger keeps the last good position and reads as Stationary, so
        // listeners see no jump.
        engine::Input::ReportPointer({true, bad, false});
        ASSERT_EQ(engine::Input::touchCount(), 1);
        EXPECT_EQ(engine::Input::GetTouch(0).position, glm::vec2(100, 200));
        EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
        // The lift still counts when its position is impossible. Were the whole sample ignored,
        // the finger would stay down.
        engine::Input::ReportPointer({false, bad, false});
        ASSERT_EQ(engine::Input::touchCount(), 1);
        EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
        EXPECT_EQ(engine::Input::GetTouch(0).position, glm::vec2(100, 200));

        engine::Input::SetTouches({engine::Touch{0, bad, {0, 0}, engine::TouchPhase::Began}});
        EXPECT_EQ(engine::Input::touchCount(), 0);
        // The position is fine here, so the NaN in the delta alone is enough to drop the touch.
        engine::Input::SetTouches({engine::Touch{0, {5, 5}, {nan, 0}, engine::TouchPhase::Moved}});
        EXPECT_EQ(engine::Input::touchCount(), 0);
    }
    // Just past the edge is a real drag, and stays.
    engine::Input::Reset();
    engine::Input::ReportPointer({true, {-30, 1300}, false});
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).position, glm::vec2(-30, 1300));
}

}  // namespace
