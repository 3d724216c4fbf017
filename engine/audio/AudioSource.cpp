/*
 * Turns a source's clip, volume, pitch, mute and loop into voices on the current audio device.
 * Setters store a value and push it to the voices already started. Finished one-shots are dropped
 * only when another starts or isPlaying is asked.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

void AudioSource::Awake() {
    if (m_playOnAwake) Play();
}

// The product is clamped, so a scale above 1 lifts a quiet source but never passes full volume:
// 0.5 × 1.5 gives 0.75, 0.8 × 2 gives 1.
VoiceSettings AudioSource::Settings(float volumeScale, bool loop) const {
    return {m_mute ? 0.0f : std::clamp(m_volume * volumeScale, 0.0f, 1.0f), m_pitch, loop};
}

void AudioSource::ApplyToVoices() {
    AudioDevice& device = Audio::Device();
    if (m_voice) device.Apply(m_voice, Settings(1.0f, m_loop));
    // Each one-shot keeps its own scale, and loop stays false even when the source loops.
    for (const OneShot& shot : m_oneShots) device.Apply(shot.voice, Settings(shot.volumeScale, false));
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    ApplyToVoices();
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyToVoices();
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = pitch;
    ApplyToVoices();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    ApplyToVoices();
}

void AudioSource::Play() {
    AudioDevice& device = Audio::Device();
    if (m_voice) device.Stop(m_voice);
    m_voice = 0;
    // The old voice is already stopped, so playing without a clip or while disabled leaves
    // silence.
    if (!m_clip || !isActiveAndEnabled()) return;
    m_voice = device.Play(m_clip, Settings(1.0f, m_loop));
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    ForgetFinished();
    if (VoiceId voice = Audio::Device().Play(clip, Settings(volumeScale, false))) m_oneShots.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    AudioDevice& device = Audio::Device();
    if (m_voice) device.Stop(m_voice);
    m_voice = 0;
    for (const OneShot& shot : m_oneShots) device.Stop(shot.voice);
    m_oneShots.clear();
}

void AudioSource::ForgetFinished() {
    AudioDevice& device = Audio::Device();
    std::erase_if(m_oneShots, [&](const OneShot& shot) {
        if (device.IsPlaying(shot.voice)) return false;
        // IsPlaying releases nothing on the null device, so give the voice back before forgetting
        // its id.
        device.Stop(shot.voice);
        return true;
    });
}

bool AudioSource::isPlaying() {
    ForgetFinished();
    return (m_voice && Audio::Device().IsPlaying(m_voice)) || !m_oneShots.empty();
}

float AudioSource::time() { return m_voice ? Audio::Device().TimeOf(m_voice) : 0.0f; }

}  // namespace engine
