#include "engine/core/math/ExpLog.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/math/Polynomial.h"

namespace engine::math {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr double LN2 = 0x1.62e42fefa39efp-1;
constexpr double INV_LN2 = 0x1.71547652b82fep+0;
// ln 2 in two parts: k * LN2_HIGH is exact for every k an exponent can take.
constexpr double LN2_HIGH = 0x1.62e42ffp-1;
constexpr double LN2_LOW = -0x1.718432a1b0e26p-35;
constexpr double HALF_SQRT2 = 0x1.6a09e667f3bcdp-1;

// Taylor series of e^r for |r| <= ln2 / 2: the first term left out is below 2^-57.
constexpr std::array<double, 14> EXP_SERIES{
    InverseFactorial(0), InverseFactorial(1),  InverseFactorial(2),  InverseFactorial(3),  InverseFactorial(4),
    InverseFactorial(5), InverseFactorial(6),  InverseFactorial(7),  InverseFactorial(8),  InverseFactorial(9),
    InverseFactorial(10), InverseFactorial(11), InverseFactorial(12), InverseFactorial(13)};
// ln m = 2 atanh s, s = (m - 1) / (m + 1), |s| <= 0.172: 2 (s + s^3/3 + s^5/5 + ...).
constexpr std::array<double, 12> ATANH_SERIES{1.0,        1.0 / 3.0,  1.0 / 5.0,  1.0 / 7.0,
                                              1.0 / 9.0,  1.0 / 11.0, 1.0 / 13.0, 1.0 / 15.0,
                                              1.0 / 17.0, 1.0 / 19.0, 1.0 / 21.0, 1.0 / 23.0};

// The nearest whole number, ties to even, for |t| < 2^51: adding and taking away 1.5 * 2^52.
double Nearest(double t) {
    constexpr double SHIFT = 0x1.8p52;
    return (t + SHIFT) - SHIFT;
}

// 2^k for k in [-1022, 1023], from its bits.
double PowerOfTwo(int k) {
    const std::uint64_t bits = static_cast<std::uint64_t>(k + 1023) << 52;
    double power = 0.0;
    std::memcpy(&power, &bits, sizeof power);
    return power;
}

// e^x in double precision, to a few units of the double's last place.
double ExpDouble(double x) {
    if (std::isnan(x)) return x;
    if (x > 1024.0) return INFINITE;
    if (x < -1100.0) return 0.0;
    const double k = Nearest(x * INV_LN2);
    const double r = (x - k * LN2_HIGH) - k * LN2_LOW;
    const double series = Horner(r, EXP_SERIES);
    const int whole = static_cast<int>(k);
    if (whole >= -1022 && whole <= 1023) return series * PowerOfTwo(whole);
    return series * PowerOfTwo(whole / 2) * PowerOfTwo(whole - whole / 2);  // beyond a double's exponents
}

// ln x in double precision for x > 0 (infinity included).
double LogDouble(double x) {
    if (std::isinf(x)) return x;
    if (x < 0x1p-1022) return LogDouble(x * 0x1p54) - 54.0 * LN2;  // subnormal: no hidden bit to read
    // x = m * 2^exponent with m in [1/2, 1), read from the bits.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    int exponent = static_cast<int>(bits >> 52) - 1022;
    bits = (bits & 0x000FFFFFFFFFFFFFull) | 0x3FE0000000000000ull;
    double m = 0.0;
    std::memcpy(&m, &bits, sizeof m);
    if (m < HALF_SQRT2) {
        m *= 2.0;
        --exponent;
    }
    const double s = (m - 1.0) / (m + 1.0);  // m - 1 is exact
    const double e = exponent;
    return e * LN2_HIGH + (e * LN2_LOW + 2.0 * s * Horner(s * s, ATANH_SERIES));
}

// magnitude^n by repeated squaring: exact while the products fit a double (so whole squares and
// powers of ten come out exact, ties to even included), a few units of the double's last place beyond.
double WholePower(double magnitude, int n) {
    double result = 1.0, factor = magnitude;
    for (unsigned left = static_cast<unsigned>(n < 0 ? -n : n); left; left >>= 1) {
        if (left & 1u) result *= factor;
        factor *= factor;
    }
    return n < 0 ? 1.0 / result : result;
}

bool IsWhole(float x) { return std::trunc(x) == x; }
// Floats from 2^24 up are all even.
bool IsOddWhole(float x) { return IsWhole(x) && std::fabs(x) < 0x1p24f && static_cast<std::int32_t>(x) % 2 != 0; }

}  // namespace

float Exp(float x) { return static_cast<float>(ExpDouble(x)); }

float Exp2(float x) {
    if (!std::isfinite(x)) return static_cast<float>(ExpDouble(x));  // NaN, infinity or 0
    if (x > 200.0f) return std::numeric_limits<float>::infinity();
    if (x < -200.0f) return 0.0f;
    // 2^x = 2^k * e^(f ln 2): exact for whole x.
    const double k = Nearest(x), f = double{x} - k;
    return static_cast<float>(ExpDouble(f * LN2) * PowerOfTwo(static_cast<int>(k)));
}

float Log(float x) {
    if (std::isnan(x)) return x;
    if (x < 0.0f) return std::numeric_limits<float>::quiet_NaN();
    if (x == 0.0f) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(LogDouble(x));
}

float Log2(float x) {
    if (std::isnan(x) || x <= 0.0f) return Log(x);
    return static_cast<float>(LogDouble(x) * INV_LN2);  // powers of two round to their exact exponent
}

float Pow(float base, float exponent) {
    if (exponent == 0.0f || base == 1.0f) return 1.0f;
    if (std::isnan(base) || std::isnan(exponent)) return base + exponent;
    if (base == -1.0f && std::isinf(exponent)) return 1.0f;
    const bool negative = std::signbit(base) && IsOddWhole(exponent);
    if (base < 0.0f && std::isfinite(base) && !IsWhole(exponent)) return std::numeric_limits<float>::quiet_NaN();
    const double magnitude = std::fabs(double{base});
    double result;
    if (magnitude == 0.0) result = exponent > 0.0f ? 0.0 : INFINITE;
    else if (std::isfinite(magnitude) && IsWhole(exponent) && std::fabs(exponent) <= 1024.0f)
        result = WholePower(magnitude, static_cast<int>(exponent));
    else result = ExpDouble(exponent * LogDouble(magnitude));
    return static_cast<float>(negative ? -result : result);
}

}  // namespace engine::math
