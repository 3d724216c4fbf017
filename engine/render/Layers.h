#pragma once
// Layers: an object's layer is an index 0..31 (GameObject::layer()); cameras and lights select
// layers with masks of bit flags, 1 << layer (the game's AppLayer values are such masks).
#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr LayerMask EVERYTHING = 0xFFFFFFFFu;
inline constexpr LayerMask NOTHING = 0u;

constexpr LayerMask LayerToMask(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
constexpr bool MaskContains(LayerMask mask, int layer) { return (mask & LayerToMask(layer)) != 0; }

}  // namespace engine
