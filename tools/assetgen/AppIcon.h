// The application's icon: a ghost caught in the spotlight on a night-blue tile, drawn at every size
// the desktop asks for ("Icons/Vellomir_<size>"), and used as the window's icon too.
#pragma once

#include <array>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Jobs.h"

namespace assetgen {

// The sizes the hicolor icon theme gets (pixels, square).
inline constexpr std::array<int, 7> APP_ICON_SIZES{16, 24, 32, 48, 64, 128, 256};

Canvas PaintAppIcon(int size);
void AddAppIcons(Jobs& jobs);

}  // namespace assetgen
