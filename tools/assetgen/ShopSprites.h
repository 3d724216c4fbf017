// The shop panel's own pictures in "Sprites/MenuMain": the damage upgrade's bolt (the wide light and
// the laser show the HUD's item icons).
#pragma once

#include <vector>

#include "tools/assetgen/Atlas.h"

namespace assetgen {

void AddShopSprites(std::vector<Sprite>& list);

}  // namespace assetgen
