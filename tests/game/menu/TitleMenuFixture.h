#pragma once
// TitleMenuFixture: the whole game started in the title scene on the headless backend, with a
// finger that presses shown buttons by name as a player would.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Scenes.h"
#include "game/app/App.h"
#include "game/app/SceneBase.h"
#include "game/app/SceneManager.h"
#include "game/bot/ScreenReading.h"
#include "game/save/SaveDataManager.h"
#include "game/tutorial/TutorialId.h"
#include "support/GameHarness.h"

namespace menu_test {

using testing_support::GameHarness;

// Runs until the scene of that name is up and running.
inline bool WaitForScene(GameHarness& game, const std::string& name, int maxFrames = 600) {
    return game.RunUntil(
        [&name] {
            const vellomir::SceneBase* now = vellomir::SceneManager::IsValid() ? vellomir::SceneManager::I()->nowScene() : nullptr;
            return now && now->isUpdate() && engine::Scenes::ActiveName() == name;
        },
        maxFrames);
}

// A finger press and release on the shown button of that name; false when no such button is up.
inline bool Tap(GameHarness& game, const std::string& name) {
    const std::optional<glm::vec2> at = vellomir::FindShownButton(name);
    if (!at) return false;
    game.backend().SetPointer(true, *at);
    game.Frame();
    game.backend().SetPointer(false, *at);
    game.Frame();
    game.Frame();
    return true;
}

// The title after a first start, the player past the lessons that lock the end buttons, and the
// language chosen (English) so the chooser is out of the way.
inline void StartAtTitle(GameHarness& game) {
    game.Launch(vellomir::SceneId::Title);
    ASSERT_TRUE(WaitForScene(game, "Title"));
    vellomir::SaveDataManager::I()->userTutorialId() = static_cast<int>(vellomir::TutorialId::SecondEnd);
    ASSERT_TRUE(Tap(game, "Language1")) << "a first start opens the language chooser";
}

}  // namespace menu_test
