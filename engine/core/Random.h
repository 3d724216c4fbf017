#pragma once
// Random: one seeded generator for the whole game, with our own mapping to ranges, so a seed replays
// the same run with every compiler and standard library (std distributions differ between them).
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A decimal in [minInclusive, maxInclusive] (both ends can come out).
    static float Range(float minInclusive, float maxInclusive);
    // A decimal in [0, 1].
    static float value();
    // The raw next 32 bits.
    static std::uint32_t NextUInt();
};

}  // namespace engine
