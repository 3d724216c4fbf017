/*
 * Computes sine, cosine and tangent by splitting the angle into whole quarter turns and a
 * remainder r, then summing short polynomials in r. The quadrant selects the polynomial and its
 * sign, and rounding to float comes last. Each function turns non-finite angles away first, since
 * the reduction asserts on them.
 */
#include "engine/core/math/Trig.h"

#include <array>
#include <cmath>

#include "engine/core/math/Polynomial.h"
#include "engine/core/math/QuarterTurns.h"

namespace engine::math {
namespace {

// Taylor series within an eighth of a turn: the first term left out is below 2^-54 of the result.
constexpr std::array<double, 7> SIN_SERIES{-InverseFactorial(3), InverseFactorial(5), -InverseFactorial(7),
                                           InverseFactorial(9), -InverseFactorial(11), InverseFactorial(13),
                                           -InverseFactorial(15)};
constexpr std::array<double, 8> COS_SERIES{-InverseFactorial(2), InverseFactorial(4), -InverseFactorial(6),
                                           InverseFactorial(8), -InverseFactorial(10), InverseFactorial(12),
                                           -InverseFactorial(14), InverseFactorial(16)};
constexpr float EIGHTH_TURN = 0.785398163f;

// |r| <= pi/4.
double SinNear(double r) {
    if (r == 0.0) return r;  // keeps -0's sign, which the sum below would lose
    const double r2 = r * r;
    return r + r * r2 * Horner(r2, SIN_SERIES);
}
double CosNear(double r) {
    const double r2 = r * r;
    return 1.0 + r2 * Horner(r2, COS_SERIES);
}

QuarterTurns Reduce(float radians) {
    // An angle this small is its own remainder, so it skips the reduction and its roundings.
    if (std::fabs(radians) <= EIGHTH_TURN) return {0, radians};
    return ReduceQuarterTurns(radians);
}

}  // namespace

float Sin(float radians) {
    if (!std::isfinite(radians)) return radians - radians;  // NaN for infinities, NaN stays NaN
    const auto [quadrant, r] = Reduce(radians);
    // Each quarter turn steps through sin r, cos r, -sin r, -cos r: 3.0 radians is quadrant 2 with
    // r about -0.1416, so the result is -sin(-0.1416), about 0.1411.
    switch (quadrant) {
    case 0: return static_cast<float>(SinNear(r));
    case 1: return static_cast<float>(CosNear(r));
    case 2: return static_cast<float>(-SinNear(r));
    default: return static_cast<float>(-CosNear(r));
    }
}

float Cos(float radians) {
    if (!std::isfinite(radians)) return radians - radians;
    const auto [quadrant, r] = Reduce(radians);
    switch (quadrant) {
    case 0: return static_cast<float>(CosNear(r));
    case 1: return static_cast<float>(-SinNear(r));
    case 2: return static_cast<float>(-CosNear(r));
    default: return static_cast<float>(SinNear(r));
    }
}

float Tan(float radians) {
    if (!std::isfinite(radians)) return radians - radians;
    const auto [quadrant, r] = Reduce(radians);
    const double s = SinNear(r), c = CosNear(r);
    // A half turn leaves the tangent unchanged and a quarter turn makes it -1 / tan r, so only the
    // quadrant's parity matters.
    return static_cast<float>(quadrant % 2 == 0 ? s / c : -c / s);
}

}  // namespace engine::math
