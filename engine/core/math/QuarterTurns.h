#pragma once
// Argument reduction for sine and cosine: an angle as whole quarter turns plus a remainder within an
// eighth of a turn, computed exactly from the bits of 2/pi, so a huge angle loses nothing.

namespace engine::math {

struct QuarterTurns {
    int quadrant = 0;        // whole quarter turns, modulo 4 (0..3)
    double remainder = 0.0;  // radians in [-pi/4, pi/4]
};

// radians = (4n + quadrant) * pi/2 + remainder. radians must be finite.
QuarterTurns ReduceQuarterTurns(float radians);

}  // namespace engine::math
