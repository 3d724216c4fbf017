/*
 * Measures the single-precision arc functions against the C library's double-precision ones and
 * allows at most one unit in the last place of error. WorstUlps runs the sweeps of one argument;
 * Atan2 takes two, so its test keeps the worst error itself. Special and out-of-domain inputs are
 * compared with the library through SameFloat instead.
 */
#include "engine/core/math/ArcTrig.h"

#include <gtest/gtest.h>

#include "engine/core/math/Ulps.h"

namespace {

using namespace engine::math;
using mathtest::SameFloat;
using mathtest::INF;
using mathtest::NaN;
using mathtest::Ulps;
using mathtest::WorstUlps;

TEST(ArcTrig, WithinOneUlpOfTheLibrary) {
    const auto any = mathtest::Sweep(-50.0f, 50.0f, 100000, -140, 127);
    EXPECT_LE(WorstUlps(any, Atan, [](double x) { return std::atan(x); }), 1.0);
    // Within [-1, 1], crowded near the ends where the slopes of asin and acos go to infinity.
    auto unit = mathtest::Sweep(-1.0f, 1.0f, 100000, -140, -1);
    // Floats just below 1 lie 2^-24 apart, so this visits 2999 neighbours in a row.
    for (int i = 1; i < 3000; ++i) unit.push_back(1.0f - static_cast<float>(i) * 0x1p-24f);
    for (int i = 1; i < 3000; ++i) unit.push_back(-1.0f + static_cast<float>(i) * 0x1p-24f);
    EXPECT_LE(WorstUlps(unit, Asin, [](double x) { return std::asin(x); }), 1.0);
    EXPECT_LE(WorstUlps(unit, Acos, [](double x) { return std::acos(x); }), 1.0);
}

TEST(ArcTrig, Atan2WithinOneUlpAllRoundTheCircle) {
    const auto values = mathtest::Sweep(-30.0f, 30.0f, 600, -130, 127);
    double worst = 0.0;
    // Each y meets every seventh x; starting at i % 7 shifts the choice from row to row.
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i % 7; j < values.size(); j += 7) {
            const float y = values[i], x = values[j];
            worst = std::max(worst, Ulps(Atan2(y, x), std::atan2(double{y}, double{x})));
        }
    EXPECT_LE(worst, 1.0);
}

TEST(ArcTrig, SpecialValuesFollowTheLibrary) {
    // Zeros, infinities and NaNs: the C library's rules give these results exactly.
    const float specials[] = {0.0f, -0.0f, 1.0f, -1.0f, INF, -INF, NaN};
    for (float y : specials)
        for (float x : specials)
            EXPECT_TRUE(SameFloat(Atan2(y, x), std::atan2(y, x))) << "atan2(" << y << ", " << x << ")";
    for (float x : {0.0f, -0.0f, INF, -INF, NaN})
        EXPECT_TRUE(SameFloat(Atan(x), std::atan(x))) << "atan(" << x << ")";
    // Inputs beyond 1 in size, even by one float step, have no arc sine or cosine and give NaN.
    for (float x : {0.0f, -0.0f, 1.0f, -1.0f, 1.0000001f, -2.0f, INF, NaN}) {
        EXPECT_TRUE(SameFloat(Asin(x), std::asin(x))) << "asin(" << x << ")";
        EXPECT_TRUE(SameFloat(Acos(x), std::acos(x))) << "acos(" << x << ")";
    }
}

}  // namespace
