#pragma once
// AudioSource: plays clips through the audio device: one main voice (Play restarts it) and any
// number of overlapping one-shots (PlayOneShot). Volume and pitch apply to everything the source
// plays, also to what is already playing; isPlaying is true while any of its voices plays.
// Disabling the source or its object stops it.
//
//   auto& music = obj.AddComponent<AudioSource>();
//   music.SetClip(Resources::Load<AudioClip>("BGM/001")); music.SetLoop(true); music.Play();
//   music.SetPitch(2.0f);   // bonus time: twice as fast and an octave up
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop);
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool mute() const { return m_mute; }
    void SetMute(bool mute);

    // Plays the clip from its start, cutting off the previous main playing (one-shots go on).
    void Play();
    // Plays a clip over whatever plays, at volume × volumeScale; it never loops.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Stops the main playing and every one-shot.
    void Stop();
    bool isPlaying();
    // Seconds into the clip of the main playing.
    float time();

    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_mute = false;
    bool m_playOnAwake = false;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    VoiceSettings Settings(float volumeScale, bool loop) const;
    void ApplyToVoices();
    void ForgetFinished();

    VoiceId m_voice = 0;
    std::vector<OneShot> m_oneShots;
};

}  // namespace engine
