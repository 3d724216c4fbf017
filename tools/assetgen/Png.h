// Writing a canvas as an 8-bit RGBA PNG (straight alpha).
#pragma once

#include <filesystem>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Returns false (with a line on standard error) when the file cannot be written.
bool WritePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace assetgen
