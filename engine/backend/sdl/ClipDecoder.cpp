#include "engine/backend/sdl/ClipDecoder.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::optional<DecodedClip> DecodeOgg(const AudioClip& clip) {
    OggVorbis_File file;
    if (ov_fopen(clip.file().c_str(), &file) != 0) {
        Log::Error("Audio: cannot open " + clip.file().string() + " as Ogg Vorbis");
        return std::nullopt;
    }
    vorbis_info* info = ov_info(&file, -1);
    DecodedClip decoded{static_cast<int>(info->rate), info->channels, {}};
    std::vector<char> buffer(16384);
    int section = 0;
    while (true) {
        long read = ov_read(&file, buffer.data(), static_cast<int>(buffer.size()), 0, 2, 1, &section);
        if (read == 0) break;
        if (read < 0) {
            Log::Warning("Audio: " + clip.file().string() + " has a damaged stretch; it is skipped");
            continue;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer.data());
        decoded.samples.insert(decoded.samples.end(), samples, samples + read / 2);
    }
    ov_clear(&file);
    return decoded;
}

std::optional<DecodedClip> DecodeWav(const AudioClip& clip) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(clip.file().c_str(), &wav, &data, &length)) {
        Log::Error("Audio: cannot read " + clip.file().string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    int channels = wav.channels >= 2 ? 2 : 1;
    SDL_AudioCVT convert;
    SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, static_cast<Uint8>(channels), wav.freq);
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * std::max(1, convert.len_mult));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    convert.len = static_cast<int>(length);
    convert.buf = bytes.data();
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        Log::Error("Audio: cannot convert " + clip.file().string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    std::size_t converted = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;
    DecodedClip decoded{wav.freq, channels, std::vector<std::int16_t>(converted / 2)};
    std::memcpy(decoded.samples.data(), bytes.data(), decoded.samples.size() * 2);
    return decoded;
}

}  // namespace

std::optional<DecodedClip> DecodeClip(const AudioClip& clip) {
    switch (clip.format()) {
        case AudioClip::Format::Samples: return DecodedClip{clip.frequency(), clip.channels(), clip.pcm()};
        case AudioClip::Format::OggVorbis: return DecodeOgg(clip);
        case AudioClip::Format::Wav: return DecodeWav(clip);
    }
    return std::nullopt;
}

}  // namespace engine
