#include "engine/core/Random.h"

namespace engine {
namespace {

// PCG32 (O'Neill): small, fast and fully specified, hence identical everywhere.
struct Pcg32 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    std::uint64_t increment = 0xda3e39cb94b95bdbULL;

    std::uint32_t Next() {
        std::uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    void Seed(std::uint64_t seed) {
        state = 0;
        increment = (seed << 1u) | 1u;
        Next();
        state += seed;
        Next();
    }
};

Pcg32& Generator() {
    static Pcg32 generator;
    return generator;
}

}  // namespace

void Random::InitState(std::uint64_t seed) { Generator().Seed(seed); }

std::uint32_t Random::NextUInt() { return Generator().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift maps 32 random bits onto the span without modulo's bias towards small values.
    std::uint64_t scaled = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32u;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(scaled));
}

float Random::value() {
    // 24 bits over 2^24 - 1 steps, so 0 and 1 are both reachable.
    return static_cast<float>(NextUInt() >> 8u) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
