#include "engine/core/math/QuarterTurns.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::math {
namespace {

// The binary digits of 2/pi after the point, 32 to a word: enough for the largest float.
constexpr std::uint32_t TWO_OVER_PI[] = {0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0,
                                         0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561};
constexpr double HALF_PI = 0x1.921fb54442d18p+0;

// Digits first..first+31 of 2/pi (digit 1 is the first after the point; those before it are 0).
std::uint32_t Digits(int first) {
    if (first <= -31) return 0;
    if (first < 1) return Digits(1) >> (1 - first);
    const int word = (first - 1) / 32, shift = (first - 1) % 32;
    const std::uint64_t pair = (std::uint64_t{TWO_OVER_PI[word]} << 32) | TWO_OVER_PI[word + 1];
    return static_cast<std::uint32_t>(pair >> (32 - shift));
}

// pi/2 in three parts of which the first two have 33 bits: k times either is exact for k < 2^20.
constexpr double HALF_PI_1 = 0x1.921fb544p+0;
constexpr double HALF_PI_2 = 0x1.0b4611a6p-34;
constexpr double HALF_PI_3 = 0x1.3198a2e037073p-69;
constexpr double TWO_OVER_PI_DOUBLE = 0x1.45f306dc9c883p-1;
constexpr float FAST_LIMIT = 0x1p20f;

// Angles below 2^20: the nearest quarter turn k, then radians - k pi/2 in three exact-enough steps
// (Cody and Waite), far cheaper than the digits of 2/pi.
QuarterTurns ReduceModerate(float radians) {
    constexpr double SHIFT = 0x1.8p52;  // adding and taking it away rounds to a whole number, ties to even
    const double x = radians;
    const double k = (x * TWO_OVER_PI_DOUBLE + SHIFT) - SHIFT;
    const double remainder = ((x - k * HALF_PI_1) - k * HALF_PI_2) - k * HALF_PI_3;
    return {static_cast<int>(static_cast<std::int64_t>(k) & 3), remainder};
}

}  // namespace

QuarterTurns ReduceQuarterTurns(float radians) {
    if (std::fabs(radians) < FAST_LIMIT) return ReduceModerate(radians);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &radians, sizeof bits);  // std::bit_cast is missing from the web's libc++
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    ENGINE_ASSERT(biased != 0xFF, "ReduceQuarterTurns needs a finite angle: test for infinity and NaN first");
    // |radians| = m * 2^e with m a whole number of 24 bits (subnormals have no hidden bit).
    const std::uint64_t m = (bits & 0x7FFFFF) | (biased ? 0x800000u : 0u);
    const int e = (biased ? biased : 1) - 150;

    // m * 2/pi * 2^e modulo 4 quarter turns, as a 96-bit fixed-point number with 94 bits after the
    // point: digits before e - 1 only add whole multiples of 4, those after e + 94 fall below 2^-70.
    const std::uint64_t low = m * Digits(e + 63);
    const std::uint64_t middle = m * Digits(e + 31) + (low >> 32);
    const std::uint64_t high = m * Digits(e - 1) + (middle >> 32);
    const std::uint64_t top = (high << 32) | (middle & 0xFFFFFFFF);  // the upper 64 of the 96 bits

    // The nearest whole quarter turn, and the signed rest of at most half a quarter turn.
    const std::uint64_t rounded = top + (std::uint64_t{1} << 61);
    const auto quadrant = static_cast<int>(rounded >> 62);
    const auto rest = static_cast<std::int64_t>(top - (rounded & (std::uint64_t{3} << 62)));
    const double turns = static_cast<double>(rest) * 0x1p32 + static_cast<double>(low & 0xFFFFFFFF);
    const double remainder = turns * (HALF_PI * 0x1p-94);
    if (bits >> 31) return {(4 - quadrant) & 3, -remainder};
    return {quadrant, remainder};
}

}  // namespace engine::math
