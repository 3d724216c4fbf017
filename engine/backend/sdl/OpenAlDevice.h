#pragma once
// OpenAlDevice: voices as OpenAL Soft sources, so each keeps its own pitch (the bonus time plays
// the music at double pitch). Clips are decoded and uploaded once, on their first play.
//
// Outputs: the default device (the window); a silent one (ALSOFT_DRIVERS=null, set here before
// OpenAL starts: offscreen runs); or the loopback device, which renders samples on demand for
// tests. A machine without a sound card gets one log line and silent playing on the game clock.
// When the output is lost, the device is reopened (at most once a second) and the voices go on
// from where they were.
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioDevice.h"

namespace engine {

class OpenAlDevice final : public AudioDevice {
public:
    enum class Output { Default, Silent, Loopback };

    explicit OpenAlDevice(Output output = Output::Default, int loopbackRate = 44100);
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    // False when no output could be opened at start: voices then play silently on the game clock.
    bool hasOutput() const { return !m_silentOnly; }

    VoiceId Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    bool IsPlaying(VoiceId voice) override;
    float TimeOf(VoiceId voice) override;
    void Pump() override;

    // Loopback output only: the next frames of the mix, stereo 16-bit interleaved.
    std::vector<std::int16_t> RenderSamples(int frames);
    // Silences every voice without stopping any (the window in the background).
    void SetMuted(bool muted);

private:
    struct Voice {
        ALuint source = 0;
        std::shared_ptr<AudioClip> clip;
        VoiceSettings settings;
        float offset = 0.0f;  // last known seconds into the clip, to resume after a reconnection
    };
    bool Open();
    void Close();
    bool Connected() const;
    void Reconnect();
    ALuint BufferFor(const AudioClip& clip);
    bool StartSource(Voice& voice);
    void ApplySettings(ALuint source, const VoiceSettings& settings) const;

    Output m_output;
    int m_loopbackRate;
    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    std::unordered_map<std::uint64_t, ALuint> m_buffers;  // by clip id; 0: could not be decoded
    std::unordered_map<VoiceId, Voice> m_voices;
    VoiceId m_next = 1;
    bool m_silentOnly = false;
    bool m_muted = false;
    NullAudioDevice m_silent;
    std::chrono::steady_clock::time_point m_lastReconnect{};
};

}  // namespace engine
