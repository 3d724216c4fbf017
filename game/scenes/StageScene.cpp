#include "game/scenes/StageScene.h"

#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialManager.h"

namespace vellomir {

void StageScene::Initialize() {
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

void StageScene::TriggerTutorial() {
    SceneBase::TriggerTutorial();
    // Until the tutorials are built, a stage waiting for its first tutorial is moved on to its start
    // button, so a new player can play; the saved progress stays, for the real tutorials.
    if (TutorialManager::I()->IsOpen() || !StageManager::IsValid()) return;
    StageManager& stage = *StageManager::I();
    if (stage.phase() != StageManager::PHASE::ENTRY) return;
    engine::Log::Info("Tutorials are not built yet: the stage offers its start button without them");
    stage.NextPhaseStart();
}

void StageScene::CallTutorial(const std::string& param) { engine::Log::Debug("CallTutorial:" + param); }

}  // namespace vellomir
