#include "engine/core/math/Trig.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/math/Ulps.h"

namespace {

using namespace engine::math;
using mathtest::SameFloat;
using mathtest::Ulps;

struct Function {
    const char* name;
    float (*ours)(float);
    double (*reference)(double);
};
const Function FUNCTIONS[] = {{"sin", Sin, [](double x) { return std::sin(x); }},
                              {"cos", Cos, [](double x) { return std::cos(x); }},
                              {"tan", Tan, [](double x) { return std::tan(x); }}};

TEST(Trig, WithinOneUlpOfTheLibraryFromTinyToHugeAngles) {
    // Game angles (a few turns either way), then every exponent up to the largest float, where the
    // reduction by pi/2 needs the far digits of 2/pi.
    const auto angles = mathtest::Sweep(-40.0f, 40.0f, 200000, -140, 127);
    for (const Function& f : FUNCTIONS) {
        double worst = 0.0;
        float worstAt = 0.0f;
        for (float x : angles) {
            const double error = Ulps(f.ours(x), f.reference(x));
            if (error > worst) worst = error, worstAt = x;
        }
        EXPECT_LE(worst, 1.0) << f.name << " at " << worstAt;
    }
}

TEST(Trig, SpecialValues) {
    for (float x : {0.0f, -0.0f, 1e-45f, -1e-30f}) {  // sin and tan keep zero's sign and tiny angles
        EXPECT_TRUE(SameFloat(Sin(x), x)) << x;
        EXPECT_TRUE(SameFloat(Tan(x), x)) << x;
        EXPECT_EQ(Cos(x), 1.0f) << x;
    }
    for (float x : {mathtest::INF, -mathtest::INF, mathtest::NaN})
        for (const Function& f : FUNCTIONS) EXPECT_TRUE(std::isnan(f.ours(x))) << f.name << "(" << x << ")";
    // The float nearest pi is not pi: what is left of the sine is the float's own error.
    const float pi = std::numbers::pi_v<float>;
    EXPECT_FLOAT_EQ(Sin(pi), static_cast<float>(std::sin(double{pi})));
    EXPECT_FLOAT_EQ(Sin(-pi), -Sin(pi));
    EXPECT_EQ(Cos(pi), -1.0f);
    EXPECT_EQ(Sin(pi / 2.0f), 1.0f);
}

TEST(Trig, OddAndEvenAtEveryAngle) {
    for (float x : mathtest::Sweep(-10.0f, 10.0f, 2000, -20, 60)) {
        EXPECT_TRUE(SameFloat(Sin(-x), -Sin(x))) << x;
        EXPECT_TRUE(SameFloat(Cos(-x), Cos(x))) << x;
        EXPECT_TRUE(SameFloat(Tan(-x), -Tan(x))) << x;
    }
}

}  // namespace
