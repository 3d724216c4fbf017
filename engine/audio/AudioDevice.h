#pragma once
// AudioDevice: where sources send their sounds. The desktop backend installs the OpenAL one;
// until then (headless) the null device plays silently on the game clock, so a voice is playing
// for its clip's length divided by its pitch (for ever when looping), as game logic expects.
//
// A voice is one playing of one clip; sources own their voices and set volume, pitch and loop.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;  // 0: none

struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a voice from the clip's beginning; 0 when it cannot play.
    virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Applies new settings to a playing voice.
    virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual bool IsPlaying(VoiceId voice) = 0;
    // Seconds into the clip (wrapping when looping).
    virtual float TimeOf(VoiceId voice) = 0;
    // Once per frame: finished voices are released, a lost output is reconnected.
    virtual void Pump() {}
};

// The silent device: voices advance with the game clock (Time), scaled by their pitch.
class NullAudioDevice final : public AudioDevice {
public:
    VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    bool IsPlaying(VoiceId voice) override;
    float TimeOf(VoiceId voice) override;
    void Pump() override;
    int voiceCount() const;

private:
    struct Voice;
    Voice* Find(VoiceId voice);
    // Clip seconds played by the voice until now.
    double Played(const Voice& voice) const;
    struct Voice {
        VoiceId id;
        std::shared_ptr<AudioClip> clip;
        VoiceSettings settings;
        double startedAt;     // game clock when the current pitch took effect
        double playedBefore;  // clip seconds played before that
    };
    std::vector<Voice> m_voices;
    VoiceId m_next = 1;
};

// The device in use.
class Audio {
public:
    static AudioDevice& Device();
    // Installs a device (nullptr: back to the null device). The caller keeps it alive.
    static void SetDevice(AudioDevice* device);
};

}  // namespace engine
