#pragma once
// BgmId and SeId: the game's sound ids. Music id n is the clip "BGM/nnn", effect id n is "SE/nnn".
// A sound is registered and requested under its key, the name of its id value; ids with two names
// (Stage and Start are both 1) have one key, so every caller meets the same sound.
#include <cstdint>
#include <string>
#include <string_view>

namespace vellomir {

enum class BgmId : std::int32_t {
    None = 0,
    Stage = 1,
    Start = 1,
    Title = 2,
    Bonus = 3,
    End = 3,
    Num = 4,
};

enum class SeId : std::int32_t {
    None = 0,
    Ok = 1,
    Start = 1,
    Cancel = 2,
    StageStart = 3,
    Attack = 4,
    Talk = 5,
    EnemyDeath = 6,
    Title = 7,
    Result = 8,
    Charge = 9,
    Gold = 10,
    Light = 11,
    Dress = 12,
    DressMiss = 13,
    Best = 14,
    Bonus = 15,
    End2 = 16,
    End3 = 17,
    End = 17,
    Num = 18,
};

// The key of an id ("Stage", "Ok"); empty for a value that is no id.
std::string_view SoundKey(BgmId id);
std::string_view SoundKey(SeId id);
// The clip's resource path: "BGM/002", "SE/017".
std::string SoundResourcePath(BgmId id);
std::string SoundResourcePath(SeId id);

}  // namespace vellomir
