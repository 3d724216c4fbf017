/*
 * Hooks the stage into the scene's life by handing loading and set-up to StageManager, which
 * receives the callback that completes the set-up.
 */
#include "game/app/StageScene.h"

#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialManager.h"

namespace vellomir {

void StageScene::Initialize() {
    // Until the Touch tutorial is cleared, entering the stage puts the saved tutorial id back to
    // 0.
    if (!TutorialManager::IsTutorialClear(TutorialId::Touch)) {
        SaveDataManager& save = *SaveDataManager::I();
        save.userTutorialId() = 0;
        save.TutorialSave();
    }
    SceneBase::Initialize();
}

engine::Routine StageScene::Load() {
    StageManager::I()->Load();
    return SceneBase::Load();
}

void StageScene::Setup() { StageManager::I()->Setup(CompleteSetupCallback()); }

void StageScene::CallTutorial(const std::string& param) { engine::Log::Debug("CallTutorial:" + param); }

}  // namespace vellomir
