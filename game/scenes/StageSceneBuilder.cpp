#include "game/app/StageInputManager.h"
#include "game/app/StageScene.h"
#include "game/scenes/SceneAssembly.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/StageContent.h"
#include "game/scenes/UiParts.h"
#include "game/stage/StageManager.h"
#include "game/stage/StageParamManager.h"

namespace vellomir {

// The stage's managers and a sign that its set-up is in progress, until the stage itself joins.
void BuildStageScene() {
    StageScene& controller = MakeController<StageScene>("Stage");
    engine::GameObject& managers = engine::GameObject::Create("StageManagers");
    managers.AddComponent<StageParamManager>();
    StageManager& stage = managers.AddComponent<StageManager>();
    managers.AddComponent<StageInputManager>();
    BuildStageContent(stage);
    engine::Canvas& canvas = MakeCanvas("StageCanvas", nullptr, 0);
    canvas.SetWorldCamera(controller.m_systemCamera.Get());
    MakeText("SetupSign", canvas.transform(), "Stage set-up in progress", 48, {680.0f, 120.0f}, {0.0f, 0.0f});
}

}  // namespace vellomir
