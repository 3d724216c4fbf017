// Hash-based noise (no tables, no state): value noise, fractal sums and cellular distances, all
// seeded, so each picture has its own texture.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace assetgen {

// A float in [0, 1) for an integer lattice point.
float Hash(int x, int y, std::uint32_t seed);
// Smooth value noise in [0, 1).
float ValueNoise(glm::vec2 p, std::uint32_t seed);
// Sum of octaves of value noise, normalised to [0, 1).
float Fbm(glm::vec2 p, int octaves, std::uint32_t seed);

struct Cell {
    float f1 = 0.0f;         // distance to the nearest feature point
    float f2 = 0.0f;         // distance to the second nearest (f2 - f1 is small on cell borders)
    float id = 0.0f;         // a random value of the nearest cell
    glm::vec2 point{0.0f};   // the nearest feature point
};
Cell Cellular(glm::vec2 p, std::uint32_t seed);

}  // namespace assetgen
