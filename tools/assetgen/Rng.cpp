/*
 * Hashes a name into a seed and steps a 64-bit state from it. Unit and Int each use up one Next,
 * so an added draw shifts the later values of that stream.
 */
#include "tools/assetgen/Rng.h"

namespace assetgen {

Rng Rng::ForName(std::string_view name, std::uint64_t salt) {
    std::uint64_t hash = 1469598103934665603ull ^ salt;  // FNV-1a
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return Rng(hash);
}

std::uint64_t Rng::Next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::Unit() {
    // 24 high bits fill a float's mantissa exactly.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

int Rng::Int(int lo, int hi) {
    // With lo = 3 and hi = 7 the span is 4 and the results are 3 to 6; equal bounds would divide
    // by zero.
    const auto span = static_cast<std::uint64_t>(hi - lo);
    return lo + static_cast<int>(Next() % span);
}

}  // namespace assetgen
