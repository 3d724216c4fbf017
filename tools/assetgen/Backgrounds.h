// The stage backgrounds "Textures/Bg/Stage{id:03}": the floor the ghosts float over, seen from above.
// Ten moods, two stages each, from a warm parlour to the cosmos; ids past 20 come round again in new
// colours. All stay dark: the background light's spot is what shows them.
#pragma once

#include <filesystem>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Jobs.h"

namespace assetgen {

inline constexpr int BACKGROUND_WIDTH = 720;
inline constexpr int BACKGROUND_HEIGHT = 1280;
inline constexpr int BACKGROUND_THEME_COUNT = 10;

Canvas PaintBackground(int id);
void AddBackgrounds(Jobs& jobs, const std::filesystem::path& stageTable);

}  // namespace assetgen
