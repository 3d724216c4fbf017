/*
 * Chooses the device that plays sounds and simulates playing without any output. The silent device
 * keeps one record per voice and works out its position from the game clock when asked, so nothing
 * has to advance voices each frame. Finished voices stay in the list until Pump or Stop removes
 * them; Play pumps too.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

AudioDevice* s_device = nullptr;

}  // namespace

AudioDevice& Audio::Device() {
    static NullAudioDevice silent;
    return s_device ? *s_device : silent;
}

void Audio::SetDevice(AudioDevice* device) { s_device = device; }

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
    auto found = std::find_if(m_voices.begin(), m_voices.end(), [&](const Voice& v) { return v.id == voice; });
    return found == m_voices.end() ? nullptr : &*found;
}

// A negative pitch counts as 0: the voice stands still and does not run backwards.
double NullAudioDevice::Played(const Voice& voice) const {
    return voice.playedBefore + (Time::timeAsDouble() - voice.startedAt) * std::max(0.0f, voice.settings.pitch);
}

VoiceId NullAudioDevice::Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    Pump();
    m_voices.push_back({m_next, clip, settings, Time::timeAsDouble(), 0.0});
    return m_next++;
}

void NullAudioDevice::Stop(VoiceId voice) {
    std::erase_if(m_voices, [&](const Voice& v) { return v.id == voice; });
}

void NullAudioDevice::Apply(VoiceId voice, const VoiceSettings& settings) {
    if (Voice* v = Find(voice)) {
        // Bank the seconds played at the old pitch before the settings change: 2 s at pitch 1,
        // then 1 s at pitch 2 gives 2 + 1 × 2 = 4.
        v->playedBefore = Played(*v);
        v->startedAt = Time::timeAsDouble();
        v->settings = settings;
    }
}

bool NullAudioDevice::IsPlaying(VoiceId voice) {
    Voice* v = Find(voice);
    return v && (v->settings.loop || Played(*v) < v->clip->length());
}

float NullAudioDevice::TimeOf(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return 0.0f;
    double length = v->clip->length(), played = Played(*v);
    if (length <= 0.0) return 0.0f;
    return static_cast<float>(v->settings.loop ? std::fmod(played, length) : std::min(played, length));
}

void NullAudioDevice::Pump() {
    std::erase_if(m_voices, [&](const Voice& v) { return !v.settings.loop && Played(v) >= v.clip->length(); });
}

int NullAudioDevice::voiceCount() const { return static_cast<int>(m_voices.size()); }

}  // namespace engine
