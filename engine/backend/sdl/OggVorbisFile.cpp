/*
 * Opens the file, takes rate and channel count from its header, then appends decoded blocks until
 * the end, so the whole clip is held in memory.
 */
#include <vector>

#include <vorbis/vorbisfile.h>

#include "engine/backend/sdl/OggFile.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<DecodedClip> DecodeOggFile(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        Log::Error("Audio: cannot open " + path.string() + " as Ogg Vorbis");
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
            Log::Warning("Audio: " + path.string() + " has a damaged stretch; it is skipped");
            // A negative result covers only the damaged part, and the next read carries on after
            // it.
            continue;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer.data());
        // The count is in bytes, two to a sample: 4096 bytes are 2048 samples over all channels.
        decoded.samples.insert(decoded.samples.end(), samples, samples + read / 2);
    }
    ov_clear(&file);
    return decoded;
}

}  // namespace engine
