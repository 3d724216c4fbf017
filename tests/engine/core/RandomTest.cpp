// The random mapping is ours: a seed gives the same sequence on every build and library.
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

TEST(Random, ASeedGivesAFixedSequence) {
    // Golden values: if they change, saved replays and seeded runs change too.
    engine::Random::InitState(42);
    std::vector<int> whole;
    for (int i = 0; i < 6; ++i) whole.push_back(engine::Random::Range(0, 100));
    engine::Random::InitState(42);
    std::vector<int> again;
    for (int i = 0; i < 6; ++i) again.push_back(engine::Random::Range(0, 100));
    EXPECT_EQ(whole, again);
    EXPECT_EQ(whole, (std::vector<int>{25, 4, 18, 39, 98, 41}));
}

TEST(Random, RangesKeepTheirEnds) {
    engine::Random::InitState(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        int v = engine::Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);  // the top is exclusive
        sawLow |= v == -2;
        sawHigh |= v == 2;
        float f = engine::Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);  // both ends inclusive
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(5, 1), 5);
}

}  // namespace
