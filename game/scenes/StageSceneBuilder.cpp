#include "game/light/StageInputManager.h"
#include "game/scenes/StageScene.h"
#include "game/scenes/ApplicationTemplate.h"
#include "game/scenes/SceneAssembly.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/StageContent.h"
#include "game/stage/StageManager.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

// The stage's managers and its content (cameras, light, ghosts, HUD, menus).
std::vector<SceneNeeds> StageSceneNeeds() {
    std::vector<SceneNeeds> needs{ApplicationNeeds(),
                                  Needs<StageParamManager, StageManager, StageInputManager>(
                                      "BuildStageScene (game/scenes/StageSceneBuilder.cpp)")};
    for (SceneNeeds& need : StageContentNeeds()) needs.push_back(std::move(need));
    return needs;
}

void BuildStageScene() {
    StageScene& controller = MakeController<StageScene>("Stage");
    // The stage's own cameras draw the play; the system camera only carries the UI, over them.
    controller.m_systemCamera->SetClearFlags(engine::Camera::ClearFlags::DepthOnly);
    engine::GameObject& managers = engine::GameObject::Create("StageManagers");
    managers.AddComponent<StageParamManager>();
    StageManager& stage = managers.AddComponent<StageManager>();
    managers.AddComponent<StageInputManager>();
    BuildStageContent(stage);
}

}  // namespace vellomir
