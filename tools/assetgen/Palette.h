// The one palette every picture draws from: a night-blue stage, pale luminous ghosts, warm light,
// the battery's green and the gold of coins and crowns.
#pragma once

#include "tools/assetgen/Color.h"

namespace assetgen::palette {

inline constexpr Color NIGHT = Hex(0x0B0A1A);       // the stage floor at its darkest
inline constexpr Color DUSK = Hex(0x1C1838);        // lifted darks, panels
inline constexpr Color INK = Hex(0x1A1230);         // outlines of ghosts and icons
inline constexpr Color LIGHT = Hex(0xFFF1C8);       // the spotlight's warm white
inline constexpr Color WHITE = Hex(0xFFFFFF);
inline constexpr Color BATTERY = Hex(0x5FCA5F);     // the time battery (the HUD's green)
inline constexpr Color GOLD = Hex(0xFFC21A);
inline constexpr Color GOLD_DARK = Hex(0xB5740A);
inline constexpr Color DAMAGE = Hex(0xFF4600);      // the hit-point number's default orange
inline constexpr Color LASER = Hex(0xFF4680);
inline constexpr Color WIDE = Hex(0xFFC600);
inline constexpr Color BONUS_PINK = Hex(0xFF5AC8);
inline constexpr Color BLUSH = Hex(0xFF7FA8);

// The menu families' button colours ("gf_we", "gf_pu", "gf_pink", "gf_o", "gf_g").
inline constexpr Color MENU_WHITE = Hex(0xF4F1FF);
inline constexpr Color MENU_PURPLE = Hex(0x8E6CF0);
inline constexpr Color MENU_PINK = Hex(0xFF6FB0);
inline constexpr Color MENU_ORANGE = Hex(0xFF9A3C);
inline constexpr Color MENU_GREEN = Hex(0x4CCB8A);

}  // namespace assetgen::palette
