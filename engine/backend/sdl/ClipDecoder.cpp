/*
 * Turns a clip into 16-bit interleaved samples by its format: samples held in memory are handed
 * over as they are, Ogg Vorbis goes to DecodeOggFile, and WAV is loaded and converted through SDL
 * at its own frequency. A WAV that fails to load or convert is logged and gives no clip.
 */
#include "engine/backend/sdl/ClipDecoder.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "engine/backend/sdl/OggFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::optional<DecodedClip> DecodeWav(const AudioClip& clip) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(clip.file().c_str(), &wav, &data, &length)) {
        Log::Error("Audio: cannot read " + clip.file().string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    // Mono stays mono; anything with more than two channels is mixed down to stereo.
    int channels = wav.channels >= 2 ? 2 : 1;
    SDL_AudioCVT convert;
    SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, static_cast<Uint8>(channels), wav.freq);
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * std::max(1, convert.len_mult));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    convert.len = static_cast<int>(length);
    convert.buf = bytes.data();
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        Log::Error("Audio: cannot convert " + clip.file().string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    // len_cvt is the size in bytes after conversion: 1000 bytes of 8-bit mono become 2000, hence
    // 1000 samples.
    std::size_t converted = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;
    DecodedClip decoded{wav.freq, channels, std::vector<std::int16_t>(converted / 2)};
    std::memcpy(decoded.samples.data(), bytes.data(), decoded.samples.size() * 2);
    return decoded;
}

}  // namespace

std::optional<DecodedClip> DecodeClip(const AudioClip& clip) {
    switch (clip.format()) {
        case AudioClip::Format::Samples: return DecodedClip{clip.frequency(), clip.channels(), clip.pcm()};
        case AudioClip::Format::OggVorbis: return DecodeOggFile(clip.file());
        case AudioClip::Format::Wav: return DecodeWav(clip);
    }
    return std::nullopt;
}

}  // namespace engine
