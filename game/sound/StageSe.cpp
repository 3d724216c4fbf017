/*
 * Forwards the stage's effect calls to the sound manager, adding the player's effect switch to
 * each play. Without a manager they do nothing and report silence.
 */
#include "game/sound/StageSe.h"

#include "game/save/SaveDataManager.h"
#include "game/sound/SoundManager.h"

namespace vellomir {

namespace {
// Without save data the switch counts as off, so effects play at volume 0.
bool IsSeOn() { return SaveDataManager::IsValid() && SaveDataManager::I()->seOnOff() == 1; }
}  // namespace

void PlayStageSe(SeId id, int channel, bool isLoop, float volume) {
    if (SoundManager* sound = SoundManager::I()) sound->PlaySe(id, IsSeOn(), channel, isLoop, volume);
}

void StopStageSe(int channel) {
    if (SoundManager* sound = SoundManager::I()) sound->StopSe(channel);
}

bool IsStageSePlaying(int channel) {
    SoundManager* sound = SoundManager::I();
    return sound && sound->IsSePlay(channel);
}

}  // namespace vellomir
