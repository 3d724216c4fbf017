/*
 * Maps a sound id's number to its key and its clip path. Keys come from tables indexed by the
 * value, paths from the number alone, so a value outside the tables gives an empty key but still a
 * path.
 */
#include "game/sound/SoundId.h"

#include <array>
#include <cstdio>

namespace vellomir {
namespace {

// Indexed by value; each value's first name is its key.
constexpr std::array<std::string_view, 4> BGM_KEYS{"None", "Stage", "Title", "Bonus"};
// The order must follow SeId's values, and a new id needs its entry here: index 16 is "End2",
// whose path is "SE/016".
constexpr std::array<std::string_view, 18> SE_KEYS{
    "None",  "Ok",     "Cancel", "StageStart", "Attack",    "Talk", "EnemyDeath", "Title", "Result",
    "Charge", "Gold",  "Light",  "Dress",      "DressMiss", "Best", "Bonus",      "End2",  "End3",
};

template <std::size_t N>
std::string_view KeyAt(const std::array<std::string_view, N>& keys, std::int32_t value) {
    // Num is refused too, being one past the last entry.
    if (value < 0 || value >= static_cast<std::int32_t>(N)) return {};
    return keys[static_cast<std::size_t>(value)];
}

std::string NumberedPath(const char* folder, std::int32_t value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s/%03d", folder, static_cast<int>(value));
    return buffer;
}

}  // namespace

std::string_view SoundKey(BgmId id) { return KeyAt(BGM_KEYS, static_cast<std::int32_t>(id)); }
std::string_view SoundKey(SeId id) { return KeyAt(SE_KEYS, static_cast<std::int32_t>(id)); }
std::string SoundResourcePath(BgmId id) { return NumberedPath("BGM", static_cast<std::int32_t>(id)); }
std::string SoundResourcePath(SeId id) { return NumberedPath("SE", static_cast<std::int32_t>(id)); }

}  // namespace vellomir
