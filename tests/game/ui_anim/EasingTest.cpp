/*
 * Samples the easing curves as plain functions of time, start and end, with no frames or objects.
 * A table holds each curve's shape on a 0 to 1 scale, and one loop stretches it to a real range
 * before comparing. Separate tests cover time outside 0 to 1 and an end below the start.
 */
#include <gtest/gtest.h>

#include "game/ui_anim/Easing.h"

namespace vellomir {
namespace {

using Curve = float (*)(float, float, float);

struct EasingCase {
    const char* name;
    Curve curve;
    float at0, atHalf, at1;  // the normalised curve (start 0, end 1)
};

// Every curve at 0, 1/2 and 1; between 2 and 6 so a confusion of start and change shows.
TEST(Easing, EveryCurveAtStartMiddleAndEnd) {
    // For the power curves, In at one half is 0.5 to the power, and Out is 1 minus that: Quintic
    // gives 0.03125 and 0.96875.
    const EasingCase cases[] = {
        {"Quadratic.In", Easing::Quadratic::In, 0.0f, 0.25f, 1.0f},
        {"Quadratic.Out", Easing::Quadratic::Out, 0.0f, 0.75f, 1.0f},
        {"Quadratic.InOut", Easing::Quadratic::InOut, 0.0f, 0.5f, 1.0f},
        {"Cubic.In", Easing::Cubic::In, 0.0f, 0.125f, 1.0f},
        {"Cubic.Out", Easing::Cubic::Out, 0.0f, 0.875f, 1.0f},
        {"Cubic.InOut", Easing::Cubic::InOut, 0.0f, 0.5f, 1.0f},
        {"Quartic.In", Easing::Quartic::In, 0.0f, 0.0625f, 1.0f},
        {"Quartic.Out", Easing::Quartic::Out, 0.0f, 0.9375f, 1.0f},
        {"Quartic.InOut", Easing::Quartic::InOut, 0.0f, 0.5f, 1.0f},
        {"Quintic.In", Easing::Quintic::In, 0.0f, 0.03125f, 1.0f},
        {"Quintic.Out", Easing::Quintic::Out, 0.0f, 0.96875f, 1.0f},
        {"Quintic.InOut", Easing::Quintic::InOut, 0.0f, 0.5f, 1.0f},
        {"Sinusoidal.In", Easing::Sinusoidal::In, 0.0f, 0.29289322f, 1.0f},
        {"Sinusoidal.Out", Easing::Sinusoidal::Out, 0.0f, 0.70710678f, 1.0f},
        {"Sinusoidal.InOut", Easing::Sinusoidal::InOut, 0.0f, 0.5f, 1.0f},
        // No special case at the ends: a 1/1024 step is left over.
        {"Exponential.In", Easing::Exponential::In, 1.0f / 1024.0f, 0.03125f, 1.0f},
        {"Exponential.Out", Easing::Exponential::Out, 0.0f, 0.96875f, 1.0f - 1.0f / 1024.0f},
        {"Exponential.InOut", Easing::Exponential::InOut, 1.0f / 2048.0f, 0.5f, 1.0f - 1.0f / 2048.0f},
    };
    // Quadratic.In at one half should give 2 + 4 × 0.25 = 3; a curve that took 6 as the change
    // would give 3.5.
    constexpr float start = 2.0f, end = 6.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve(0.0f, start, end), start + 4.0f * c.at0, 1e-5f);
        EXPECT_NEAR(c.curve(0.5f, start, end), start + 4.0f * c.atHalf, 1e-5f);
        EXPECT_NEAR(c.curve(1.0f, start, end), start + 4.0f * c.at1, 1e-5f);
    }
}

// Times outside the range follow the formula: 2² = 4, and (-1 - 1)³ + 1 = -7. Callers that need
// the end value must limit the time themselves.
TEST(Easing, TimeIsNotClamped) {
    EXPECT_FLOAT_EQ(Easing::Quadratic::In(2.0f, 0.0f, 1.0f), 4.0f);
    EXPECT_FLOAT_EQ(Easing::Cubic::Out(-1.0f, 0.0f, 1.0f), -7.0f);
}

// The change is -1 here, so 1 - 0.875 = 0.125.
TEST(Easing, FallingRange) { EXPECT_FLOAT_EQ(Easing::Cubic::Out(0.5f, 1.0f, 0.0f), 0.125f); }

}  // namespace
}  // namespace vellomir
