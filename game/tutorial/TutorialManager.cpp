#include "game/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"

namespace vellomir {

bool TutorialManager::IsTutorialClear(TutorialId tutorialId) {
    return SaveDataManager::I()->userTutorialId() >= static_cast<int>(tutorialId);
}

void TutorialManager::TriggerScene(SceneId sceneId) {
    if (sceneId != SceneId::Stage || !StageManager::IsValid()) return;
    StageManager& stage = *StageManager::I();
    if (stage.phase() != StageManager::PHASE::ENTRY) return;
    engine::Log::Info("Tutorials are not built yet: the stage offers its start button without them");
    stage.NextPhaseStart();
}

}  // namespace vellomir
