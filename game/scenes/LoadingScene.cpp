/*
 * Runs straight through its clean-up without waiting and asks for the next scene last; the
 * tutorial and scene managers must already exist.
 */
#include "game/scenes/LoadingScene.h"

#include "engine/resources/Resources.h"
#include "game/app/SceneManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUIManager.h"

namespace vellomir {

void LoadingScene::Setup() {
    TutorialUIManager& tutorialUI = *TutorialUIManager::I();
    tutorialUI.ShowArrow(false, glm::vec2(0.0f));
    tutorialUI.ShowMoveArrow(false, glm::vec2(0.0f), glm::vec2(0.0f), 0.0f, UIMovePos::Mode::Loop);
    TutorialManager::I()->Close();
    // Comes before the load, so the old resources can go before new ones arrive.
    engine::Resources::UnloadUnused();
    SceneManager::I()->NextLoadScene();
}

void LoadingScene::End(std::function<void()>) {}

void LoadingScene::CallTutorial(const std::string&) {}

}  // namespace vellomir
