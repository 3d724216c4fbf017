#pragma once
// StageContent: what the stage scene plays with, built in code and wired into its stage controller.
//
//   background view   BgCamera (depth 0, layer Bg3D) looking at BgCanvas, a camera canvas in the
//                     720 x 1280 layout carrying StageBgManager, the two picture quads, the spot
//                     light's background twin (350 units above the picture) and its directional light
//   stage             "Stage" (its z = 0 plane is the ghosts' plane): StageCamera at (0, 0, -10)
//                     drawing the upper half over the background, EnemyRoot, the Spotlight at
//                     (0, 0, -D) with the HitLight quad and the HitCollider capsule (LightHitObject)
//                     at (0, 0, D) below it, and the end-of-run directional light
//   managers          the HUD, the menu, the light, the enemies, the items, the bombs, the services
//
// Ghosts and the stage's light live on Default3D, the background on Bg3D, the HUD on UI.
#include <vector>

#include "game/scenes/SceneAssembly.h"
#include "game/stage/StageManager.h"

namespace vellomir {

// Builds the content under no parent (scene roots) and hands the stage controller its two cameras.
// The stage controller (and the stage parameters) are the scene's own.
void BuildStageContent(StageManager& stage);
// The managers BuildStageContent makes (the HUD's and the menu's builders included).
std::vector<SceneNeeds> StageContentNeeds();

}  // namespace vellomir
