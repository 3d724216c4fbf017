// Ogg Vorbis encoding of a mono buffer (libvorbisenc), with a fixed stream serial number so the same
// samples always give the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// Returns the file's bytes, or nothing (with a line on standard error) if the encoder refuses.
std::vector<std::uint8_t> EncodeOggVorbis(const std::vector<float>& samples, int rate, float quality = 0.4f);

}  // namespace assetgen
