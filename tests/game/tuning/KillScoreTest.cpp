// What a kill scores at a combo, in and out of a bonus.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/tuning/KillScore.h"

namespace vellomir {
namespace {

// Pins the combo multiplier and the points built on it: the expected ratios lie on 1 + 4 * (1 - (1
// - combo / 200)^2), held at 5 from combo 200 on, so combo 100 gives 1 + 4 * 0.75 = 4.
TEST(KillScore, ComboRatioEasesOutToFive) {
    EXPECT_FLOAT_EQ(ComboRatio(0), 1.0f);
    EXPECT_NEAR(ComboRatio(1), 1.0399f, 1e-5f);
    EXPECT_FLOAT_EQ(ComboRatio(100), 4.0f);
    EXPECT_FLOAT_EQ(ComboRatio(200), 5.0f);
    EXPECT_FLOAT_EQ(ComboRatio(201), 5.0f);
    EXPECT_FLOAT_EQ(ComboRatio(5000), 5.0f);
}

TEST(KillScore, ExamplesTable) {
    struct Case { int score, dispCombo; bool bonus; int gained; };
    // The combo's share is cut to whole points before a bonus doubles it: at combo 1, 100 * 1.0399
    // gives 103 and the bonus 206, where doubling first would give 207.
    for (const Case& c : {Case{100, 0, false, 100}, Case{100, 1, false, 103}, Case{100, 100, false, 400},
                          Case{100, 200, false, 500}, Case{100, 350, false, 500}, Case{100, 0, true, 200},
                          Case{100, 1, true, 206}, Case{100, 100, true, 800}, Case{100, 200, true, 1000},
                          Case{0, 100, true, 0}}) {
        EXPECT_EQ(KillScore(c.score, c.dispCombo, c.bonus), c.gained)
            << c.score << " at combo " << c.dispCombo << (c.bonus ? " in a bonus" : "");
    }
}

TEST(KillScore, TheLargestGhostScoresPastThirtyTwoBits) {
    constexpr int TOP = 2147483647;
    EXPECT_EQ(KillScore(TOP, 0, false), TOP);
    EXPECT_EQ(KillScore(TOP, 0, true), 2 * std::int64_t{TOP});
    // The ratio's part is a float: 2^31 - 1 reads as 2^31 there.
    EXPECT_EQ(KillScore(TOP, 200, false), TOP + 4 * (std::int64_t{1} << 31));
    EXPECT_EQ(KillScore(TOP, 200, true), 2 * (TOP + 4 * (std::int64_t{1} << 31)));
}

}  // namespace
}  // namespace vellomir
