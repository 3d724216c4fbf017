#pragma once
// Saturating arithmetic for counters that outside data can bring near their limit (a save record
// holds any value): at the limit they stay there instead of wrapping to a negative number.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine {

// a + b, held to I's range.
template <std::integral I>
constexpr I SaturatingAdd(I a, I b) {
    I sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<I>::max() : std::numeric_limits<I>::min();
}

// `value` converted to I, held to I's range; a value that is no number gives 0.
template <std::integral I, class From>
constexpr I SaturatingCast(From value) {
    if constexpr (std::floating_point<From>) {
        if (std::isnan(value)) return 0;
        // The largest value of I may not be a float; compare with its successor, which is a power of two.
        constexpr long double top = static_cast<long double>(std::numeric_limits<I>::max()) + 1.0L;
        if (static_cast<long double>(value) >= top) return std::numeric_limits<I>::max();
        if (static_cast<long double>(value) < static_cast<long double>(std::numeric_limits<I>::min()))
            return std::numeric_limits<I>::min();
        return static_cast<I>(value);
    } else {
        if (std::cmp_greater(value, std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
        if (std::cmp_less(value, std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
        return static_cast<I>(value);
    }
}

}  // namespace engine
