#pragma once
// The builders of the four scenes, each making the scene's objects in code.
#include <vector>

#include "game/scenes/SceneAssembly.h"

namespace vellomir {

void BuildBootScene();
void BuildTitleScene();
void BuildStageScene();
void BuildLoadingScene();

// The managers the stage scene needs, with the builders that make them.
std::vector<SceneNeeds> StageSceneNeeds();

}  // namespace vellomir
