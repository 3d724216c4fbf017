// The generator's own random numbers: a seeded SplitMix64 with our own mapping to ranges, so the same
// commit draws the same bytes with every compiler and standard library.
#pragma once

#include <cstdint>
#include <string_view>

namespace assetgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    // A generator seeded from a name, so each asset has its own stream whatever is drawn before it.
    static Rng ForName(std::string_view name, std::uint64_t salt = 0);

    std::uint64_t Next();
    // Uniform in [0, 1).
    float Unit();
    // Uniform in [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    // Uniform whole number in [lo, hi) (hi > lo).
    int Int(int lo, int hi);
    bool Chance(float p) { return Unit() < p; }

private:
    std::uint64_t m_state;
};

}  // namespace assetgen
