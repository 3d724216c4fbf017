/*
 * Derives all noise from one integer hash, so equal inputs give equal pictures on any thread.
 * ValueNoise blends hashed lattice corners, Fbm layers it, and Cellular hashes feature points.
 */
#include "tools/assetgen/Noise.h"

#include <cmath>

namespace assetgen {

float Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float ValueNoise(glm::vec2 p, std::uint32_t seed) {
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    const float fx = p.x - static_cast<float>(x), fy = p.y - static_cast<float>(y);
    // Eases the blend so that its slope is zero at lattice lines, hiding the grid.
    const float u = fx * fx * (3.0f - 2.0f * fx), v = fy * fy * (3.0f - 2.0f * fy);
    const float a = Hash(x, y, seed), b = Hash(x + 1, y, seed), c = Hash(x, y + 1, seed), d = Hash(x + 1, y + 1, seed);
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

float Fbm(glm::vec2 p, int octaves, std::uint32_t seed) {
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(p, seed + static_cast<std::uint32_t>(i) * 101u) * amplitude;
        total += amplitude;
        // The uneven scale and the offset keep the octaves' lattices from lining up. At least one
        // octave is needed, or total stays zero.
        p = p * 2.03f + glm::vec2(17.1f, 9.7f);
        amplitude *= 0.5f;
    }
    return sum / total;
}

Cell Cellular(glm::vec2 p, std::uint32_t seed) {
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    Cell cell{1e9f, 1e9f, 0.0f, {}};
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const glm::vec2 point(static_cast<float>(x + i) + Hash(x + i, y + j, seed), static_cast<float>(y + j) + Hash(x + i, y + j, seed + 7u));
            const float d = glm::length(p - point);
            if (d < cell.f1) {
                // The old nearest becomes the second nearest before it is overwritten.
                cell.f2 = cell.f1;
                cell.f1 = d;
                cell.id = Hash(x + i, y + j, seed + 13u);
                cell.point = point;
            } else if (d < cell.f2) {
                cell.f2 = d;
            }
        }
    }
    return cell;
}

}  // namespace assetgen
