#pragma once
// The templates of a spotlight bomb: the bomb under the player's light, and its twin over the
// background.
#include <array>
#include <string_view>

namespace vellomir {

inline constexpr std::array<std::string_view, 2> BOMB_TEMPLATES{
    "Prefabs/Effect/SpotlightBombObj", "Prefabs/Effect/SpotlightBombBg",
};

}  // namespace vellomir
