#include "game/tutorial/TutorialManager.h"

#include "game/save/SaveDataManager.h"

namespace vellomir {

bool TutorialManager::IsTutorialClear(TutorialId tutorialId) {
    return SaveDataManager::I()->userTutorialId() >= static_cast<int>(tutorialId);
}

}  // namespace vellomir
