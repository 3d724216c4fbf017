#pragma once
// ClipDecoder: a clip's samples as 16-bit interleaved PCM, for the audio device to upload.
// Ogg Vorbis through OggFile, WAV through SDL (any format SDL reads, converted).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct DecodedClip {
    int frequency = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

// The clip's samples; none (and one log line) when the file cannot be decoded.
std::optional<DecodedClip> DecodeClip(const AudioClip& clip);

}  // namespace engine
