#pragma once
// AudioClip: a sound by path ("BGM/001", "SE/004"): an Ogg Vorbis or WAV file, or samples made in
// code. Loading reads only the header (rate, channels, length); the audio device decodes the
// samples when the clip first plays, so headless runs never decode.
//
//   auto clip = Resources::Load<AudioClip>("SE/004");
//   auto tone = AudioClip::FromSamples("tone", 44100, 1, samples);   // 16-bit, interleaved
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Resource.h"

namespace engine {

class AudioClip final : public Resource {
public:
    enum class Format { Samples = 0, Wav = 1, OggVorbis = 2 };

    AudioClip(Format format, int frequency, int channels, std::int64_t frameCount, std::filesystem::path file = {});
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<std::int16_t> interleaved);

    Format format() const { return m_format; }
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    // Sample frames (one sample per channel each).
    std::int64_t samples() const { return m_frameCount; }
    // Seconds at pitch 1.
    float length() const { return m_frequency > 0 ? static_cast<float>(m_frameCount) / m_frequency : 0.0f; }
    const std::filesystem::path& file() const { return m_file; }
    // Samples made in code (empty for clips read from files).
    const std::vector<std::int16_t>& pcm() const { return m_pcm; }
    std::uint64_t id() const { return m_id; }

private:
    Format m_format;
    int m_frequency;
    int m_channels;
    std::int64_t m_frameCount;
    std::filesystem::path m_file;
    std::vector<std::int16_t> m_pcm;
    std::uint64_t m_id;
};

// Header readers: the clip a file describes, or none (with a log line) when it is not readable.
std::shared_ptr<AudioClip> ReadWavHeader(const std::filesystem::path& file);
std::shared_ptr<AudioClip> ReadOggVorbisHeader(const std::filesystem::path& file);

// Registers the clip loader (".ogg" and ".wav").
void RegisterAudioClipLoader();

}  // namespace engine
