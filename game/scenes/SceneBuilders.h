#pragma once
// The builders of the four scenes, each making the scene's objects in code.
namespace vellomir {

void BuildBootScene();
void BuildTitleScene();
void BuildStageScene();
void BuildLoadingScene();

}  // namespace vellomir
