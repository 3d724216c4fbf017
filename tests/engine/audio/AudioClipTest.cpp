/*
 * Assembles small WAV and Ogg files byte by byte and checks what the two header readers make of
 * them. Wav and Ogg build the contents from the Put overloads, and Write stores them in the
 * temporary directory and returns the path for the reader. One test covers good headers, the other
 * a cut file and a file of the wrong format.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Writes the low byte first on any machine: 22050 in two bytes becomes 0x22, 0x56. bytes may be at
// most 8, the width of value.
void Put(std::vector<unsigned char>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
// Copies exactly four characters without a terminator, so a tag such as "fmt " needs its trailing
// space.
void Put(std::vector<unsigned char>& out, const char* text) { out.insert(out.end(), text, text + 4); }

std::filesystem::path Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    auto path = std::filesystem::temp_directory_path() / name;
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // reader opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A stereo 16-bit WAV of the given frames at 22050 Hz, with a chunk before "fmt " to skip.
std::vector<unsigned char> Wav(int frames) {
    std::vector<unsigned char> bytes;
    Put(bytes, "RIFF");
    Put(bytes, 0, 4);
    Put(bytes, "WAVE");
    Put(bytes, "LIST");
    // The size excludes the padding byte: a reader that skips 3 bytes instead of 4 misses the next
    // chunk.
    Put(bytes, 3, 4);
    bytes.insert(bytes.end(), {'a', 'b', 'c', 0});  // odd chunk, padded
    Put(bytes, "fmt ");
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);
    Put(bytes, 2, 2);
    Put(bytes, 22050, 4);
    // Two channels of two bytes make 4 bytes a frame, hence 88200 bytes a second.
    Put(bytes, 22050 * 4, 4);
    Put(bytes, 4, 2);
    Put(bytes, 16, 2);
    Put(bytes, "data");
    Put(bytes, static_cast<std::uint64_t>(frames) * 4, 4);
    bytes.resize(bytes.size() + static_cast<std::size_t>(frames) * 4);
    return bytes;
}

// Two Ogg pages: the identification header, and a last page whose granule is the length.
std::vector<unsigned char> Ogg(std::uint64_t frames) {
    std::vector<unsigned char> bytes;
    auto page = [&](std::uint64_t granule, const std::vector<unsigned char>& packet) {
        Put(bytes, "OggS");
        bytes.push_back(0);
        bytes.push_back(0);
        Put(bytes, granule, 8);
        // Serial number, page sequence and checksum; the last two stay 0 on both pages, so the
        // test needs a reader that does not verify them.
        Put(bytes, 1, 4);
        Put(bytes, 0, 4);
        Put(bytes, 0, 4);
        // One segment per page, its length in one byte, so a packet must stay below 255 bytes;
        // these have 30 and 20.
        bytes.push_back(1);
        bytes.push_back(static_cast<unsigned char>(packet.size()));
        bytes.insert(bytes.end(), packet.begin(), packet.end());
    };
    std::vector<unsigned char> id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
    Put(id, 48000, 4);
    for (int i = 0; i < 3; ++i) Put(id, 0, 4);  // bitrates
    id.push_back(0);
    id.push_back(1);
    page(0, id);
    page(frames, std::vector<unsigned char>(20, 0));
    return bytes;
}

}  // namespace

TEST(AudioClipTest, HeadersGiveRateChannelsAndLength) {
    // 11025 frames at 22050 Hz last 0.5 s; below, 96000 at 48000 Hz last 2 s.
    auto wav = ReadWavHeader(Write("vellomir_clip.wav", Wav(11025)));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->channels(), 2);
    EXPECT_EQ(wav->frequency(), 22050);
    EXPECT_FLOAT_EQ(wav->length(), 0.5f);

    auto ogg = ReadOggVorbisHeader(Write("vellomir_clip.ogg", Ogg(96000)));
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->channels(), 1);
    EXPECT_EQ(ogg->frequency(), 48000);
    EXPECT_FLOAT_EQ(ogg->length(), 2.0f);
}

TEST(AudioClipTest, TruncatedOrForeignFilesAreRefusedWithALogLine) {
    LogCapture log;
    auto cut = Wav(100);
    // The RIFF header and the LIST chunk take 12 bytes each, so the cut falls in the size field
    // after the tag.
    cut.resize(30);  // ends inside "fmt "
    EXPECT_FALSE(ReadWavHeader(Write("vellomir_cut.wav", cut)));
    EXPECT_FALSE(ReadOggVorbisHeader(Write("vellomir_notogg.ogg", Wav(10))));
    EXPECT_TRUE(log.Contains("not a readable WAV"));
    EXPECT_TRUE(log.Contains("not a readable Ogg Vorbis"));
}
