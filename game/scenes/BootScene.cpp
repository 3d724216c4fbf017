#include "game/scenes/BootScene.h"

#include <string>

#include "engine/platform/Platform.h"
#include "game/app/SceneManager.h"
#include "game/save/SaveDataManager.h"
#include "game/services/Production.h"

namespace vellomir {

void BootScene::Setup() {
    if (SaveDataManager::I()->consent() != 0) {
        SceneManager::I()->RequestLoadScene(SceneId::Title);
        return;
    }
    // The native dialog has no separate close button, so only the two choices carry labels.
    engine::Platform::ShowTwoChoiceDialog(DIALOG_TITLE, std::string(Production::POLYCY_DIALOG_INFO()),
                                          std::string(Production::POLYCY_DIALOG_DESIDE()),
                                          std::string(Production::POLYCY_DIALOG_CANCEL()), OnConsentAnswered);
}

void BootScene::OnConsentAnswered(bool agreed) {
    if (!agreed) {
        // Not stored: the question comes again at the next start.
        engine::Log::Info("Consent refused: quitting");
        engine::Platform::Quit();
        return;
    }
    SceneManager::I()->RequestLoadScene(SceneId::Title);
    SaveDataManager& save = *SaveDataManager::I();
    save.consent() = 1;
    save.Save(false);
}

void BootScene::End(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

}  // namespace vellomir
