/*
 * Builds audio clips either from samples in memory or from WAV and Ogg Vorbis files. For a file,
 * only enough bytes are read to learn the rate, channels and frame count; the clip keeps the path
 * and holds no samples from here. The loader picks the reader by extension, and a file that fails
 * its checks is logged and gives a null clip.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// A negative offset counts back from the end of the file, and a failed seek falls back to the
// start. The result is cut to the bytes really read, so callers must check its size; a file that
// cannot be opened gives an empty vector.
std::vector<unsigned char> ReadBytes(const std::filesystem::path& file, std::streamoff offset, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(offset, offset < 0 ? std::ios::end : std::ios::beg);
    if (!in) {
        in.clear();
        in.seekg(0);
    }
    std::vector<unsigned char> bytes(count);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Goes from the last byte down: 44 AC (hex) becomes AC, then AC44, which is 44100. The count may
// be at most 8.
std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

std::shared_ptr<AudioClip> Unreadable(const std::filesystem::path& file, const char* what) {
    Log::Error("AudioClip: " + file.string() + " is not a readable " + what + " file");
    return nullptr;
}

}  // namespace

AudioClip::AudioClip(Format format, int frequency, int channels, std::int64_t frameCount, std::filesystem::path file)
    : m_format(format), m_frequency(frequency), m_channels(channels), m_frameCount(frameCount), m_file(std::move(file)),
      m_id(NextClipId()) {}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<std::int16_t> interleaved) {
    ENGINE_ASSERT(frequency > 0 && (channels == 1 || channels == 2), "AudioClip::FromSamples: mono or stereo at a positive rate");
    // The frame count is taken before the samples are moved out: 6 stereo values make 3 frames.
    auto clip = std::make_shared<AudioClip>(Format::Samples, frequency, channels,
                                            static_cast<std::int64_t>(interleaved.size()) / channels);
    clip->m_pcm = std::move(interleaved);
    clip->SetPath(std::move(name));
    return clip;
}

std::shared_ptr<AudioClip> ReadWavHeader(const std::filesystem::path& file) {
    auto bytes = ReadBytes(file, 0, 4096);
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Unreadable(file, "WAV");
    int channels = 0, rate = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint64_t size = LittleEndian(&bytes[at + 4], 4);
        const unsigned char* body = &bytes[at + 8];
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 8 + 16 <= bytes.size()) {
            channels = static_cast<int>(LittleEndian(body + 2, 2));
            rate = static_cast<int>(LittleEndian(body + 4, 4));
            bits = static_cast<int>(LittleEndian(body + 14, 2));
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // The format chunk must come before the data; without it these are still zero, and the
            // division below would be by zero.
            if (channels <= 0 || rate <= 0 || bits <= 0 || bits % 8 != 0) return Unreadable(file, "WAV");
            std::uint64_t available = std::filesystem::file_size(file) - (at + 8);
            // The header's size may exceed what the file holds, so the smaller one counts. In
            // 16-bit stereo a frame is 4 bytes, so 176400 bytes are 44100 frames.
            std::uint64_t frames = std::min(size, available) / (static_cast<std::uint64_t>(channels) * (bits / 8));
            return std::make_shared<AudioClip>(AudioClip::Format::Wav, rate, channels, static_cast<std::int64_t>(frames), file);
        }
        // Chunks start on even offsets: a body of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return Unreadable(file, "WAV");
}

std::shared_ptr<AudioClip> ReadOggVorbisHeader(const std::filesystem::path& file) {
    // First page: the identification packet ("\x01vorbis", version, channels, rate).
    auto head = ReadBytes(file, 0, 512);
    if (head.size() < 28 || std::memcmp(head.data(), "OggS", 4) != 0) return Unreadable(file, "Ogg Vorbis");
    // A page header is 27 bytes plus a segment table whose length is byte 26. With one segment the
    // packet starts at 28, its channel count is at 39 and its rate at 40 to 43.
    std::size_t packet = 27 + head[26];
    if (packet + 16 > head.size() || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0)
        return Unreadable(file, "Ogg Vorbis");
    int channels = head[packet + 11];
    int rate = static_cast<int>(LittleEndian(&head[packet + 12], 4));
    // Last page: its granule position is the stream's length in sample frames.
    std::uintmax_t fileSize = std::filesystem::file_size(file);
    // An Ogg page is at most 65307 bytes, so this tail is long enough to hold the whole last page.
    std::size_t tailSize = static_cast<std::size_t>(std::min<std::uintmax_t>(fileSize, 65536));
    auto tail = ReadBytes(file, static_cast<std::streamoff>(fileSize - tailSize), tailSize);
    std::int64_t frames = -1;
    // Searches backward so the last page wins. The first position tried is size - 14, where the
    // 8-byte granule position at offset 6 just fits; a shorter tail skips the loop and leaves
    // frames at -1.
    for (std::size_t at = tail.size() >= 14 ? tail.size() - 13 : 0; at-- > 0;) {
        if (std::memcmp(&tail[at], "OggS", 4) == 0) {
            frames = static_cast<std::int64_t>(LittleEndian(&tail[at + 6], 8));
            break;
        }
    }
    if (channels <= 0 || rate <= 0 || frames < 0) return Unreadable(file, "Ogg Vorbis");
    return std::make_shared<AudioClip>(AudioClip::Format::OggVorbis, rate, channels, frames, file);
}

void RegisterAudioClipLoader() {
    Resources::RegisterLoader<AudioClip>({".ogg", ".wav"}, [](const std::filesystem::path& file, const std::string&) {
        std::shared_ptr<Resource> clip = file.extension() == ".wav" ? ReadWavHeader(file) : ReadOggVorbisHeader(file);
        return clip;
    });
}

}  // namespace engine
