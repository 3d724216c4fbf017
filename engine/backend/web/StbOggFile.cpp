// The web build's Ogg Vorbis: stb_vorbis in place of libvorbisfile.
#include <cstdlib>

#include "engine/backend/sdl/OggFile.h"
#include "engine/core/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

std::optional<DecodedClip> DecodeOggFile(const std::filesystem::path& path) {
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &samples);
    // stb_vorbis reports failure as a negative count.
    if (frames < 0 || !samples) {
        Log::Error("Audio: cannot open " + path.string() + " as Ogg Vorbis");
        return std::nullopt;
    }
    // frames counts samples per channel and the channels are interleaved, so 1000 stereo frames
    // are 2000 values.
    DecodedClip decoded{rate, channels, std::vector<std::int16_t>(samples, samples + static_cast<std::size_t>(frames) * channels)};
    // stb_vorbis allocates the samples with malloc; decoded holds its own copy by now.
    std::free(samples);
    return decoded;
}

}  // namespace engine
