#include "engine/core/math/ExpLog.h"

#include <gtest/gtest.h>

#include "engine/core/math/Ulps.h"

namespace {

using namespace engine::math;
using mathtest::SameFloat;
using mathtest::INF;
using mathtest::NaN;
using mathtest::Ulps;
using mathtest::WorstUlps;

TEST(ExpLog, WithinOneUlpOfTheLibrary) {
    // Exponents over the whole range a float result has (and beyond, into overflow and zero).
    const auto exponents = mathtest::Sweep(-160.0f, 160.0f, 200000, -140, 8);
    EXPECT_LE(WorstUlps(exponents, Exp, [](double x) { return std::exp(x); }), 1.0);
    EXPECT_LE(WorstUlps(exponents, Exp2, [](double x) { return std::exp2(x); }), 1.0);
    // Positive numbers from the smallest subnormal to the largest float, and around 1.
    auto positive = mathtest::Sweep(0.5f, 2.0f, 100000, -149, 127);
    for (float& x : positive) x = std::fabs(x);
    EXPECT_LE(WorstUlps(positive, Log, [](double x) { return std::log(x); }), 1.0);
    EXPECT_LE(WorstUlps(positive, Log2, [](double x) { return std::log2(x); }), 1.0);
}

TEST(ExpLog, PowWithinOneUlpOfTheLibrary) {
    const auto bases = mathtest::Sweep(0.0f, 12.0f, 400, -40, 40);
    const auto exponents = mathtest::Sweep(-8.0f, 8.0f, 300, -20, 6);
    double worst = 0.0;
    for (float base : bases)
        for (float exponent : exponents) {
            const float b = std::fabs(base);
            worst = std::max(worst, Ulps(Pow(b, exponent), std::pow(double{b}, double{exponent})));
        }
    EXPECT_LE(worst, 1.0);
    // Negative bases with whole exponents, odd and even.
    for (int n = -30; n <= 30; ++n)
        for (float base : {-0.75f, -1.5f, -3.0f, -10.0f})
            EXPECT_LE(Ulps(Pow(base, static_cast<float>(n)), std::pow(double{base}, n)), 1.0) << base << "^" << n;
}

TEST(ExpLog, ExactWhereTheLibraryIsExact) {
    for (int n = -149; n <= 127; ++n) {
        EXPECT_EQ(Exp2(static_cast<float>(n)), std::ldexp(1.0f, n)) << n;
        EXPECT_EQ(Log2(std::ldexp(1.0f, n)), static_cast<float>(n)) << n;
    }
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(Pow(10.0f, static_cast<float>(n)), std::pow(10.0f, static_cast<float>(n))) << n;
    // Whole powers are exact before the one rounding to float, ties included: 4999^2 = 24990001 lies
    // halfway between two floats and goes to the even one.
    EXPECT_EQ(Pow(4999.0f, 2.0f), 24990000.0f);
    EXPECT_EQ(Pow(-3.0f, 5.0f), -243.0f);
    EXPECT_EQ(Pow(2.0f, -3.0f), 0.125f);
    EXPECT_EQ(Exp(0.0f), 1.0f);
    EXPECT_EQ(Log(1.0f), 0.0f);
}

TEST(ExpLog, SpecialValuesFollowTheLibrary) {
    for (float x : {0.0f, -0.0f, INF, -INF, NaN, 89.0f, -104.0f, -1.0f, 1e-45f}) {
        EXPECT_TRUE(SameFloat(Exp(x), std::exp(x))) << "exp(" << x << ")";
        EXPECT_TRUE(SameFloat(Exp2(x), std::exp2(x))) << "exp2(" << x << ")";
        EXPECT_TRUE(SameFloat(Log(x), std::log(x))) << "log(" << x << ")";
        EXPECT_TRUE(SameFloat(Log2(x), std::log2(x))) << "log2(" << x << ")";
    }
    const float specials[] = {0.0f, -0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 0.5f, 3.0f, -3.0f, INF, -INF, NaN};
    for (float base : specials)
        for (float exponent : specials)
            EXPECT_TRUE(SameFloat(Pow(base, exponent), std::pow(base, exponent))) << "pow(" << base << ", " << exponent << ")";
    EXPECT_TRUE(std::isnan(Pow(-8.0f, 1.0f / 3.0f)));  // a negative number has only whole powers
}

}  // namespace
