#pragma once
// Accuracy of our float maths against the C library's double-precision functions (a reference far
// finer than a float's last place): the distance in units of the float's last place.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace mathtest {

inline double Ulps(float got, double want) {
    if (std::isnan(want)) return std::isnan(got) ? 0.0 : std::numeric_limits<double>::infinity();
    if (std::isinf(got) && static_cast<float>(want) == got) return 0.0;  // overflowed alike
    const int exponent = want == 0.0 ? -126 : std::max(std::ilogb(want), -126);
    return std::fabs(double{got} - want) / std::ldexp(1.0, exponent - 23);
}

template <typename Ours, typename Reference>
double WorstUlps(const std::vector<float>& values, Ours ours, Reference reference) {
    double worst = 0.0;
    for (float x : values) worst = std::max(worst, Ulps(ours(x), reference(double{x})));
    return worst;
}

inline const float INF = std::numeric_limits<float>::infinity();
inline const float NaN = std::numeric_limits<float>::quiet_NaN();

// count evenly spaced floats over [low, high], then count floats of random bits between 2^lowExp and
// 2^highExp of either sign (so every exponent in between is met).
inline std::vector<float> Sweep(float low, float high, int count, int lowExp, int highExp) {
    std::vector<float> values;
    for (int i = 0; i <= count; ++i) values.push_back(low + (high - low) * static_cast<float>(i) / static_cast<float>(count));
    std::mt19937 bits(20261224);
    std::uniform_int_distribution<int> exponent(lowExp, highExp);
    std::uniform_int_distribution<std::uint32_t> mantissa(0, 0x7FFFFF);
    for (int i = 0; i < count; ++i) {
        const float v = std::ldexp(1.0f + static_cast<float>(mantissa(bits)) * 0x1p-23f, exponent(bits));
        values.push_back(i % 2 ? -v : v);
    }
    return values;
}

// The same bits, NaNs alike: for the values the C library's rules fix exactly.
inline bool SameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b)); }

}  // namespace mathtest
