#pragma once
// SoundManager: the music (one looping track at a time) and the sound effects, from clips registered
// once at start under their keys (SoundKey of the id). Every request carries the player's switch:
// a switched-off sound still plays, at volume 0.
//
// Effects play on one of four numbered channels (each one clip at a time, restartable, loopable) or,
// for any other channel number (callers pass -1), as overlapping one-shots on a shared source.
// The six sources live on an object named "Sound", made on the first request; it survives scene
// changes and goes with the manager.
//
// warning: the creation hook records nothing, so IsValid() is false until something reads I().
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/Singleton.h"
#include "game/sound/SoundId.h"

namespace vellomir {

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr int SE_CHANNEL = 4;
    static constexpr int SHARED_CHANNEL = -1;

    enum class Type { Bgm = 0, Se = 1 };

    // One registered sound; Clip is none when the resource is missing or no clip.
    struct Data {
        std::string Key;
        std::string ResName;
        std::shared_ptr<engine::AudioClip> Clip;
    };

    // Registers the clip at resName under key, replacing any sound of that key.
    void LoadBgm(const std::string& key, const std::string& resName);
    void LoadSe(const std::string& key, const std::string& resName);
    // Registers the id's clip ("BGM/nnn", "SE/nnn") under its key.
    void LoadBgm(BgmId id) { LoadBgm(std::string(SoundKey(id)), SoundResourcePath(id)); }
    void LoadSe(SeId id) { LoadSe(std::string(SoundKey(id)), SoundResourcePath(id)); }

    // Restarts the music with this track, looping; false when the key is not registered.
    // The music's pitch is kept.
    bool PlayBgm(std::string_view key, bool isOn, float volume);
    bool PlayBgm(BgmId id, bool isOn, float volume) { return PlayBgm(SoundKey(id), isOn, volume); }
    bool StopBgm();
    void SetBgmPitch(float pitch);
    float GetBgmPitch();
    // Sets the music's volume (0 when off) without restarting it.
    void OnOffBgm(bool isOn, float volume);

    // Plays an effect on a channel 0..3 (from its start, cutting what that channel played) or as a
    // one-shot on the shared source for any other channel; false when the key is not registered.
    bool PlaySe(std::string_view key, bool isOn, int channel, bool isLoop, float volume);
    bool PlaySe(SeId id, bool isOn, int channel, bool isLoop, float volume) {
        return PlaySe(SoundKey(id), isOn, channel, isLoop, volume);
    }
    // Stops a channel 0..3, or the shared source for any other value.
    void StopSe(int channel);
    bool IsSePlay(int channel);
    // Sets the shared source and the four channels to volume 1 or 0.
    void OnOffSe(bool isOn);

    // The source for a request: the music's, a channel's or the shared one (made on first use).
    engine::AudioSource& GetAudioSource(Type type, int channel);

protected:
    void OnDestroy() override;

private:
    static bool IsChannel(int channel) { return channel >= 0 && channel < SE_CHANNEL; }
    static void Register(std::map<std::string, Data, std::less<>>& pool, const std::string& key, const std::string& resName);
    void CreateSources();

    engine::Ref<engine::GameObject> m_object;
    engine::Ref<engine::AudioSource> m_sourceBgm;
    engine::Ref<engine::AudioSource> m_sourceSeDefault;
    std::array<engine::Ref<engine::AudioSource>, SE_CHANNEL> m_sourceSeArray;
    std::map<std::string, Data, std::less<>> m_poolBgm;
    std::map<std::string, Data, std::less<>> m_poolSe;
};

}  // namespace vellomir
