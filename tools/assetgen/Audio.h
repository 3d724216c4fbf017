// The music "BGM/001" to "BGM/003" and the effects "SE/001" to "SE/017", as Ogg Vorbis.
#pragma once

#include <vector>

#include "tools/assetgen/Jobs.h"
#include "tools/assetgen/Synth.h"

namespace assetgen {

// Loops that join without a click: the stage track (1), the title (2), the bonus track (3).
synth::Buffer StageMusic();
synth::Buffer TitleMusic();
synth::Buffer BonusMusic();
// Effect n (1 to 17) by its sound id.
synth::Buffer SoundEffect(int id);

inline constexpr int MUSIC_COUNT = 3;
inline constexpr int EFFECT_COUNT = 17;

void AddAudio(Jobs& jobs);

}  // namespace assetgen
