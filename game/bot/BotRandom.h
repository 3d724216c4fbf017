#pragma once
// BotRandom: the bot's own seeded numbers (SplitMix64), apart from the game's generator so the bot's
// choices never shift the game's draws. Its own mapping to ranges, as the game's, so a seed replays
// the same run everywhere.
#include <cstdint>

#include <glm/vec2.hpp>

namespace vellomir {

class BotRandom {
public:
    explicit BotRandom(std::uint64_t seed) : m_state(seed ^ 0x5DEECE66DULL) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A decimal in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24); }
    float Range(float min, float max) { return min + (max - min) * Unit(); }
    // A whole number in [min, maxExclusive).
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return min + static_cast<int>(Next() % static_cast<std::uint64_t>(maxExclusive - min));
    }
    bool Chance(float probability) { return Unit() < probability; }
    // A point in [-reach, reach] on both axes, x drawn first (in glm::vec2(Range(), Range()) each
    // compiler picks its own order for the two draws, and a seed then plays another game).
    glm::vec2 InSquare(float reach) {
        const float x = Range(-reach, reach);
        const float y = Range(-reach, reach);
        return {x, y};
    }

private:
    std::uint64_t m_state;
};

}  // namespace vellomir
