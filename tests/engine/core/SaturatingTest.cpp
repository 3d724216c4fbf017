// Counters held at their limits instead of wrapping.
#include "engine/core/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr int INT_TOP = std::numeric_limits<int>::max();
constexpr int INT_BOTTOM = std::numeric_limits<int>::min();
constexpr std::int64_t LONG_TOP = std::numeric_limits<std::int64_t>::max();

TEST(Saturating, AddStopsAtEitherLimit) {
    EXPECT_EQ(engine::SaturatingAdd(2, 3), 5);
    EXPECT_EQ(engine::SaturatingAdd(INT_TOP, 1), INT_TOP);
    EXPECT_EQ(engine::SaturatingAdd(INT_TOP - 1, 1), INT_TOP);
    EXPECT_EQ(engine::SaturatingAdd(INT_BOTTOM, -1), INT_BOTTOM);
    // The two limits cancel to -1, so an addition with extreme operands must not be clamped.
    EXPECT_EQ(engine::SaturatingAdd(INT_TOP, INT_BOTTOM), -1);
    EXPECT_EQ(engine::SaturatingAdd<std::int64_t>(LONG_TOP, 2'000'000'000), LONG_TOP);
}

TEST(Saturating, CastHoldsTheRangeAndTurnsNotANumberIntoZero) {
    EXPECT_EQ(engine::SaturatingCast<int>(3.9f), 3);
    EXPECT_EQ(engine::SaturatingCast<int>(-3.9f), -3);
    // A plain cast of a floating value outside int's range is undefined behaviour in C++, so the
    // limit has to be applied before converting.
    EXPECT_EQ(engine::SaturatingCast<int>(3e9f), INT_TOP);
    EXPECT_EQ(engine::SaturatingCast<int>(2147483648.0), INT_TOP);  // exactly one past the top
    EXPECT_EQ(engine::SaturatingCast<int>(2147483647.0), INT_TOP);
    EXPECT_EQ(engine::SaturatingCast<int>(-3e9), INT_BOTTOM);
    EXPECT_EQ(engine::SaturatingCast<int>(std::numeric_limits<float>::infinity()), INT_TOP);
    // NaN compares false against both limits, so range checks alone would not catch it.
    EXPECT_EQ(engine::SaturatingCast<int>(std::numeric_limits<double>::quiet_NaN()), 0);
    // The 64-bit top, 2^63 - 1, has no exact float; it rounds up to 2^63, which is itself out of
    // range.
    EXPECT_EQ(engine::SaturatingCast<std::int64_t>(1e19f), LONG_TOP);
    // Keeping just the low 32 bits would give -1 here.
    EXPECT_EQ(engine::SaturatingCast<int>(LONG_TOP), INT_TOP);
    EXPECT_EQ(engine::SaturatingCast<int>(std::int64_t{-5'000'000'000}), INT_BOTTOM);
    EXPECT_EQ(engine::SaturatingCast<int>(std::int64_t{42}), 42);
}

}  // namespace
