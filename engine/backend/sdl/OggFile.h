#pragma once
// OggFile: an Ogg Vorbis file decoded whole. The desktop decodes with libvorbisfile; the web build,
// which has no libvorbis, with stb_vorbis (backend/web/StbOggFile.cpp).
#include <filesystem>
#include <optional>

#include "engine/backend/sdl/ClipDecoder.h"

namespace engine {

// The file's samples as 16-bit interleaved PCM; none (and a log line) when it cannot be opened.
std::optional<DecodedClip> DecodeOggFile(const std::filesystem::path& file);

}  // namespace engine
