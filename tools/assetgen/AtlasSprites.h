// The two sprite atlases the game takes its UI pictures from, "Sprites/StageMain" (the stage HUD)
// and "Sprites/MenuMain" (the menus), with every sprite name the game asks for and the few the scenes
// need besides (digits, buttons with pressed states, icons).
#pragma once

#include <vector>

#include "tools/assetgen/Atlas.h"
#include "tools/assetgen/Jobs.h"

namespace assetgen {

inline constexpr int ATLAS_WIDTH = 1024;

std::vector<Sprite> StageMainSprites();
std::vector<Sprite> MenuMainSprites();
void AddAtlases(Jobs& jobs);

}  // namespace assetgen
