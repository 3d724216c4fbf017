#pragma once
// Sound effects of play (the ghosts' hit loop and death, the light coming on), played with the
// player's effect switch as every request must carry it.
#include "game/sound/SoundId.h"

namespace vellomir {

// Plays on channel 0 to 3 (restarting it) or, for -1, as an overlapping one-shot.
void PlayStageSe(SeId id, int channel, bool isLoop, float volume);
void StopStageSe(int channel);
bool IsStageSePlaying(int channel);

}  // namespace vellomir
