/*
 * Checks the synthesised music and effects as raw samples, then the Ogg Vorbis encoder by a round
 * trip. Loop tests compare the jump at the seam with the largest jump inside the buffer. For the
 * round trip, Read, Seek and Tell let vorbisfile decode straight from a byte vector through a
 * Memory cursor, with no file on disk.
 */
#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>

#include "tools/assetgen/Audio.h"
#include "tools/assetgen/Ogg.h"

namespace assetgen {
namespace {

// The largest jump between neighbouring samples inside the buffer.
float LargestStep(const std::vector<float>& s) {
    float step = 0.0f;
    // Starting at 1 makes an empty or one-sample buffer give 0.
    for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

// A loop must join without a click: the step from its last sample back to its first is no larger
// than the steps the music makes anyway. Its length is whole bars, so double pitch stays in time.
TEST(Audio, MusicLoopsJoinCleanlyAndLastWholeBars) {
    struct Track {
        const char* name;
        synth::Buffer buffer;
        double bpm;
        int bars;
    };
    Track tracks[] = {{"stage", StageMusic(), 132.0, 16}, {"title", TitleMusic(), 76.0, 8}, {"bonus", BonusMusic(), 150.0, 8}};
    for (Track& t : tracks) {
        const auto& s = t.buffer.Samples();
        // Seconds per beat, times four beats per bar, times bars, times the sample rate, with the
        // fraction cut off. The bonus track is 60 / 150 * 4 * 8 = 12.8 seconds.
        const auto expected = static_cast<std::size_t>(60.0 / t.bpm * 4.0 * t.bars * synth::RATE);
        EXPECT_EQ(s.size(), expected) << t.name;
        // The factor 1.01 leaves one percent of slack. A silent buffer would pass here with 0
        // against 0, which is why the next check exists.
        EXPECT_LE(std::abs(s.back() - s.front()), LargestStep(s) * 1.01f) << t.name;
        EXPECT_GT(LargestStep(s), 0.0f) << t.name << " is silent";
    }
}

TEST(Audio, EveryEffectSoundsAndTheHitLoopJoins) {
    // Effect ids start at 1, and EFFECT_COUNT itself is a valid id.
    for (int id = 1; id <= EFFECT_COUNT; ++id) {
        const synth::Buffer b = SoundEffect(id);
        float peak = 0.0f;
        for (float v : b.Samples()) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.01f) << "effect " << id << " is silent";
        EXPECT_LT(b.Seconds(), 1.5) << "effect " << id << " is too long";
    }
    const synth::Buffer hitLoop = SoundEffect(4);
    const auto& hit = hitLoop.Samples();
    EXPECT_LE(std::abs(hit.back() - hit.front()), LargestStep(hit) * 1.01f);
}

// A read position over a vector it doesn't own; the vector must outlive it. Read and Seek keep the
// position between 0 and the size, and the unsigned subtraction in Read relies on that.
struct Memory {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// Follows the fread contract: the result counts whole items, not bytes, and is 0 at the end of the
// data.
std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    const std::size_t n = std::min(size * count, m->bytes->size() - m->at);
    std::memcpy(out, m->bytes->data() + m->at, n);
    m->at += n;
    return size == 0 ? 0 : n / size;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    const auto size = static_cast<ogg_int64_t>(m->bytes->size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->at) : size);
    // The end itself is a valid position, since vorbisfile seeks there to learn the length. With
    // 100 bytes, SEEK_END and offset 0 give 100, while offset 1 returns -1 and leaves the position
    // alone.
    if (base + offset < 0 || base + offset > size) return -1;
    m->at = static_cast<std::size_t>(base + offset);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

TEST(Audio, OggVorbisDecodesToTheSameLengthAndFormat) {
    const synth::Buffer effect = SoundEffect(6);
    const std::vector<std::uint8_t> bytes = EncodeOggVorbis(effect.Samples(), synth::RATE);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(EncodeOggVorbis(effect.Samples(), synth::RATE), bytes) << "encoding must be deterministic";
    Memory memory{&bytes};
    OggVorbis_File file;
    // The close callback is null because the vector belongs to the test, so ov_clear has nothing
    // to close.
    ASSERT_EQ(ov_open_callbacks(&memory, &file, nullptr, 0, {Read, Seek, nullptr, Tell}), 0);
    const vorbis_info* info = ov_info(&file, -1);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->rate, synth::RATE);
    // Counts samples per channel over the whole stream, which equals the vector's size only
    // because the sound is mono.
    EXPECT_EQ(ov_pcm_total(&file, -1), static_cast<ogg_int64_t>(effect.Samples().size()));
    ov_clear(&file);
}

}  // namespace
}  // namespace assetgen
