#include "engine/core/math/ArcTrig.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/math/Polynomial.h"

namespace engine::math {
namespace {

constexpr double PI = 0x1.921fb54442d18p+1;
constexpr double HALF_PI = PI / 2.0;
constexpr double QUARTER_PI = PI / 4.0;
// atan's series below tan(pi/32): the first term left out is below 2^-56 of the result.
constexpr std::array<double, 8> ATAN_SERIES{-1.0 / 3.0,  1.0 / 5.0,  -1.0 / 7.0,  1.0 / 9.0,
                                            -1.0 / 11.0, 1.0 / 13.0, -1.0 / 15.0, 1.0 / 17.0};

// atan(t) for 0 <= t <= 1: three halvings of the angle, tan(a/2) = t / (1 + sqrt(1 + t^2)), bring t
// below tan(pi/32).
double AtanUpToOne(double t) {
    for (int i = 0; i < 3; ++i) t /= 1.0 + std::sqrt(1.0 + t * t);
    const double t2 = t * t;
    return 8.0 * (t + t * t2 * Horner(t2, ATAN_SERIES));
}

// atan(t) for t >= 0, infinity included.
double AtanPositive(double t) { return t > 1.0 ? HALF_PI - AtanUpToOne(1.0 / t) : AtanUpToOne(t); }

// The angle of the point (x, y) for x, y >= 0, not both zero; infinities allowed.
double AngleInFirstQuadrant(double y, double x) {
    if (std::isinf(x) && std::isinf(y)) return QUARTER_PI;
    if (y == 0.0 || std::isinf(x)) return 0.0;
    if (x == 0.0 || std::isinf(y)) return HALF_PI;
    return AtanPositive(y / x);
}

}  // namespace

float Atan(float x) {
    if (std::isnan(x)) return x;
    return static_cast<float>(std::copysign(AtanPositive(std::fabs(double{x})), double{x}));
}

float Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    double angle = AngleInFirstQuadrant(std::fabs(double{y}), std::fabs(double{x}));
    if (std::signbit(x)) angle = PI - angle;
    return static_cast<float>(std::copysign(angle, double{y}));
}

float Asin(float x) {
    if (!(std::fabs(x) <= 1.0f)) return std::numeric_limits<float>::quiet_NaN();
    const double d = x, rest = std::sqrt((1.0 - d) * (1.0 + d));
    return static_cast<float>(std::copysign(AngleInFirstQuadrant(std::fabs(d), rest), d));
}

float Acos(float x) {
    if (!(std::fabs(x) <= 1.0f)) return std::numeric_limits<float>::quiet_NaN();
    const double d = x, rest = std::sqrt((1.0 - d) * (1.0 + d));
    const double angle = AngleInFirstQuadrant(rest, std::fabs(d));
    return static_cast<float>(d < 0.0 ? PI - angle : angle);
}

}  // namespace engine::math
