/*
 * Plays clips as OpenAL sources, one for each voice, over buffers shared by clip id. If the first
 * open fails, every voice call goes to m_silent for the object's whole life. Otherwise Pump
 * watches the output, reopens it when it is lost and removes finished voices. A voice keeps its
 * clip, settings and offset apart from its source, so it can be restarted in a new context.
 */
#include "engine/backend/sdl/OpenAlDevice.h"

#include <algorithm>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

// The web's OpenAL (over Web Audio) has no extensions header and no loopback device.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#define VELLOMIR_AL_LOOPBACK 1
#endif

#include "engine/backend/sdl/ClipDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

#if VELLOMIR_AL_LOOPBACK
// Looked up by name at run time; a null result makes Open fail instead of the program failing to
// link.
LPALCLOOPBACKOPENDEVICESOFT LoopbackOpen() {
    return reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
}
#endif

// While alive, standard error goes nowhere. Opening a device makes the sound libraries below OpenAL
// (ALSA, PulseAudio) print their failed probes there, which a machine without sound is not at fault for;
// whether a device opened is told by one line of our own instead.
class QuietStandardError {
public:
    // The redirect works on the descriptor and so affects the whole process, other threads
    // included. It happens only if the original could be duplicated, since otherwise there would
    // be no way back.
    QuietStandardError() : m_saved(::dup(STDERR_FILENO)) {
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        if (m_saved < 0) return;
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved;
};

}  // namespace

OpenAlDevice::OpenAlDevice(Output output, int loopbackRate) : m_output(output), m_loopbackRate(loopbackRate) {
    // OpenAL Soft reads its driver list once, when it starts: the silent driver must be chosen first.
    if (output == Output::Silent) setenv("ALSOFT_DRIVERS", "null", 1);
    if (Open()) return;
    m_silentOnly = true;
    Log::Info("Audio: no sound output could be opened; sounds play silently");
}

OpenAlDevice::~OpenAlDevice() { Close(); }

// On failure both device and context are left null, which the other methods read as having no
// output.
bool OpenAlDevice::Open() {
    std::vector<ALCint> attributes;
    if (m_output == Output::Loopback) {
#if VELLOMIR_AL_LOOPBACK
        auto open = LoopbackOpen();
        m_device = open ? open(nullptr) : nullptr;
        // A loopback device has no hardware to take a format from, so channels, sample type and
        // rate are fixed when the context is created.
        attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, m_loopbackRate};
#endif
    } else {
        QuietStandardError quiet;
        m_device = alcOpenDevice(nullptr);
    }
    if (!m_device) return false;
    // The attribute list ends with a zero, even when nothing else is in it.
    attributes.push_back(0);
    m_context = alcCreateContext(m_device, attributes.data());
    if (!m_context || !alcMakeContextCurrent(m_context)) {
        if (m_context) alcDestroyContext(m_context);
        m_context = nullptr;
        alcCloseDevice(m_device);
        m_device = nullptr;
        return false;
    }
    // A new context starts at full gain, so a mute set earlier has to be applied again after each
    // opening.
    alListenerf(AL_GAIN, m_muted ? 0.0f : 1.0f);
    return true;
}

void OpenAlDevice::SetMuted(bool muted) {
    m_muted = muted;
    if (m_context) alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
}

void OpenAlDevice::Close() {
    if (m_context) {
        // Sources go before buffers because OpenAL will not delete a buffer still attached to one,
        // and both need the context to be current. The context is then released before it is
        // destroyed, and the device is closed last.
        for (auto& [id, voice] : m_voices)
            if (voice.source) alDeleteSources(1, &voice.source);
        for (auto& [id, buffer] : m_buffers)
            if (buffer) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
    }
    // Voices stay in the map with source 0, the mark for waiting, so that Reconnect can start them
    // again.
    for (auto& [id, voice] : m_voices) voice.source = 0;
    m_buffers.clear();
    m_context = nullptr;
    if (m_device) alcCloseDevice(m_device);
    m_device = nullptr;
}

bool OpenAlDevice::Connected() const {
#ifdef ALC_CONNECTED
    // Without the disconnect extension a loss cannot be seen, so an open device counts as
    // connected.
    if (!m_device || m_output == Output::Loopback || !alcIsExtensionPresent(m_device, "ALC_EXT_disconnect")) return m_device != nullptr;
    ALCint connected = 1;
    alcGetIntegerv(m_device, ALC_CONNECTED, 1, &connected);
    return connected != 0;
#else
    return m_device != nullptr;
#endif
}

void OpenAlDevice::Reconnect() {
    auto now = std::chrono::steady_clock::now();
    if (now - m_lastReconnect < std::chrono::seconds(1)) return;
    // Noted before the attempt, so failed openings also wait a second and a missing device is not
    // probed on every Pump.
    m_lastReconnect = now;
    Close();
    if (!Open()) return;
    Log::Info("Audio: the sound output is back");
    for (auto& [id, voice] : m_voices) StartSource(voice);
}

ALuint OpenAlDevice::BufferFor(const AudioClip& clip) {
    // The entry is made with 0 before decoding, so a clip that fails is remembered and not decoded
    // again until Close clears the buffers.
    auto [it, inserted] = m_buffers.try_emplace(clip.id(), 0);
    if (!inserted) return it->second;
    auto decoded = DecodeClip(clip);
    if (!decoded || decoded->samples.empty()) return 0;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, decoded->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, decoded->samples.data(),
                 static_cast<ALsizei>(decoded->samples.size() * sizeof(std::int16_t)), decoded->frequency);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Error("Audio: cannot upload " + clip.path());
        return 0;
    }
    // The buffer now belongs to m_buffers and is shared by every voice of this clip; Close deletes
    // it.
    return it->second = buffer;
}

void OpenAlDevice::ApplySettings(ALuint source, const VoiceSettings& settings) const {
    alSourcef(source, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.01f));  // OpenAL refuses a pitch of 0
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

bool OpenAlDevice::StartSource(Voice& voice) {
    ALuint buffer = BufferFor(*voice.clip);
    if (!buffer) return false;
    // Clears any older error, so the check below reports only on creating the source.
    alGetError();
    alGenSources(1, &voice.source);
    if (alGetError() != AL_NO_ERROR) {
        voice.source = 0;
        Log::Warning("Audio: no free voice for " + voice.clip->path());
        return false;
    }
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    // Relative to the listener at the default position, so the sound is neither panned nor
    // weakened by distance.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    ApplySettings(voice.source, voice.settings);
    // Only a voice that has already played has an offset; after a reconnect it goes on from there
    // instead of starting over.
    if (voice.offset > 0.0f) alSourcef(voice.source, AL_SEC_OFFSET, voice.offset);
    alSourcePlay(voice.source);
    return true;
}

VoiceId OpenAlDevice::Play(const std::shared_ptr<AudioClip>& clip, const VoiceSettings& settings) {
    if (m_silentOnly) return m_silent.Play(clip, settings);
    if (!clip) return 0;
    Voice voice{0, clip, settings, 0.0f};
    // While the output is lost the voice waits and starts when it comes back.
    if (m_context && !StartSource(voice)) return 0;
    m_voices[m_next] = voice;
    return m_next++;
}

void OpenAlDevice::Stop(VoiceId id) {
    if (m_silentOnly) return m_silent.Stop(id);
    auto found = m_voices.find(id);
    if (found == m_voices.end()) return;
    if (found->second.source) {
        alSourceStop(found->second.source);
        alDeleteSources(1, &found->second.source);
    }
    m_voices.erase(found);
}

void OpenAlDevice::Apply(VoiceId id, const VoiceSettings& settings) {
    if (m_silentOnly) return m_silent.Apply(id, settings);
    auto found = m_voices.find(id);
    if (found == m_voices.end()) return;
    // Stored even while there is no source, so changes made during an outage hold when the voice
    // starts again.
    found->second.settings = settings;
    if (found->second.source) ApplySettings(found->second.source, settings);
}

bool OpenAlDevice::IsPlaying(VoiceId id) {
    if (m_silentOnly) return m_silent.IsPlaying(id);
    auto found = m_voices.find(id);
    if (found == m_voices.end()) return false;
    if (!found->second.source) return true;  // waiting for the output to come back
    ALint state = AL_STOPPED;
    alGetSourcei(found->second.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_INITIAL;
}

float OpenAlDevice::TimeOf(VoiceId id) {
    if (m_silentOnly) return m_silent.TimeOf(id);
    auto found = m_voices.find(id);
    if (found == m_voices.end()) return 0.0f;
    // Refreshes the stored offset in passing; without a source the last known time is returned.
    if (found->second.source) alGetSourcef(found->second.source, AL_SEC_OFFSET, &found->second.offset);
    return found->second.offset;
}

void OpenAlDevice::Pump() {
    if (m_silentOnly) return m_silent.Pump();
    if (m_output != Output::Loopback && (!m_context || !Connected())) Reconnect();
    if (!m_context) return;
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Voice& voice = it->second;
        ALint state = AL_STOPPED;
        if (voice.source) {
            alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
            // Saving the offset on each Pump gives Reconnect a recent place to resume from, as it
            // cannot be asked for once the source is deleted.
            alGetSourcef(voice.source, AL_SEC_OFFSET, &voice.offset);
        }
        // Voices without a source are kept, as they are waiting and not finished. Erasing returns
        // the next iterator, so the loop must not advance as well.
        if (voice.source && state == AL_STOPPED) {
            alDeleteSources(1, &voice.source);
            it = m_voices.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<std::int16_t> OpenAlDevice::RenderSamples(int frames) {
    ENGINE_ASSERT(m_output == Output::Loopback, "RenderSamples needs the loopback output");
    // Two samples to a frame for the stereo format chosen in Open: 480 frames give 960 values.
    // They start at zero, so the result is silence if nothing can be rendered.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
#if VELLOMIR_AL_LOOPBACK
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(m_device, "alcRenderSamplesSOFT"));
    if (render && m_device) render(m_device, samples.data(), frames);
#endif
    return samples;
}

}  // namespace engine
