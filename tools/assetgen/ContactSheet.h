// One picture of every picture written, grouped by family, on the stage's dark floor (so the
// contact sheet shows them as the game will).
#pragma once

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Output.h"

namespace assetgen {

Canvas MakeContactSheet(const std::vector<Thumbnail>& thumbnails, int columns = 16);

}  // namespace assetgen
