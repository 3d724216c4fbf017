// The title as a player meets it: its start control, pressed with a finger, leads to the stage.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/LoadingScene.h"
#include "game/app/SceneManager.h"
#include "game/bot/ScreenReading.h"
#include "game/scenes/TitleScene.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

TEST(TitleScene, TheStartControlTakesAFingerToTheStage) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Title);
    ASSERT_TRUE(game.RunUntil([] {
        SceneBase* now = SceneManager::I()->nowScene();
        return now && now->isUpdate();
    }));
    // A first start asks for the language over the title.
    const std::optional<glm::vec2> english = FindShownButton("Language1");
    ASSERT_TRUE(english);
    game.backend().SetPointer(true, *english);
    game.Frame();
    game.backend().SetPointer(false, *english);
    game.Frame();
    // The control sits 320 units below the centre of the 720x1280 layout (y from the bottom here).
    glm::vec2 start(360.0f, 320.0f);
    engine::Graphic* hit = engine::EventSystem::RaycastTopmost(start);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().name(), "StartButton");

    game.backend().SetPointer(true, start);
    game.Frame();
    game.backend().SetPointer(false, start);
    game.Frame();
    EXPECT_TRUE(game.RunUntil([] { return engine::Scenes::ActiveName() == "Stage"; }, 120));
}

TEST(TitleScene, ASecondPressWhileLeavingIsIgnored) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Title);
    game.Frames(20);
    auto* title = dynamic_cast<TitleScene*>(SceneManager::I()->nowScene());
    ASSERT_NE(title, nullptr);
    title->OnPushStart();
    game.Frames(5);
    title->OnPushStart();
    // A second fade-out would end later and send the game through the loading scene again.
    std::set<std::uint64_t> loadingScenes;
    for (int i = 0; i < 90; ++i) {
        game.Frame();
        if (auto* loading = engine::FindObjectOfType<LoadingScene>()) loadingScenes.insert(loading->Serial());
    }
    EXPECT_EQ(loadingScenes.size(), 1u);
    std::string active = engine::Scenes::ActiveName();
    EXPECT_EQ(active, "Stage");
}

}  // namespace
}  // namespace vellomir
