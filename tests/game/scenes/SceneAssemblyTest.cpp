// Scene assembly: each of the four scenes carries its controller on "<Name>Scene" with a system
// camera; a scene put together without them stops with a message naming the scene and the part.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/StageScene.h"
#include "game/scenes/TitleScene.h"
#include "game/scenes/SceneAssembly.h"
#include "game/scenes/SceneBuilders.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

template <class Controller>
void ExpectAssembled(const char* sceneName) {
    engine::Scenes::LoadNow(sceneName);
    auto* controller = engine::FindObjectOfType<Controller>();
    ASSERT_NE(controller, nullptr) << sceneName;
    EXPECT_EQ(controller->gameObject().name(), std::string(sceneName) + "Scene");
    ASSERT_TRUE(controller->m_systemCamera) << sceneName;
    EXPECT_EQ(&controller->m_systemCamera->gameObject(), &controller->gameObject());
}

TEST(SceneAssembly, EveryRegisteredSceneCarriesItsControllerAndCamera) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);
    ExpectAssembled<BootScene>("Boot");
    ExpectAssembled<TitleScene>("Title");
    ExpectAssembled<StageScene>("Stage");
    ExpectAssembled<LoadingScene>("Loading");
}

using SceneAssemblyDeathTest = ::testing::Test;

TEST_F(SceneAssemblyDeathTest, AMissingPartIsNamedWithItsScene) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);

    RegisterSceneBuilder("Empty", [] {});
    EXPECT_DEATH(engine::Scenes::LoadNow("Empty"), "scene \"Empty\" has no object named \"EmptyScene\"");

    RegisterSceneBuilder("Plain", [] { engine::GameObject::Create("PlainScene"); });
    EXPECT_DEATH(engine::Scenes::LoadNow("Plain"), "scene \"Plain\": \"PlainScene\" carries no scene controller");

    RegisterSceneBuilder("Blind", [] { engine::GameObject::Create("BlindScene").AddComponent<LoadingScene>(); });
    EXPECT_DEATH(engine::Scenes::LoadNow("Blind"), "scene \"Blind\": the controller on \"BlindScene\" has no system camera");
}

TEST_F(SceneAssemblyDeathTest, AManagerTheSceneNeedsIsNamedWithTheBuilderToFix) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);
    // The stage's managers without the stage content: the first missing one is named with its builder.
    RegisterSceneBuilder("Bare", [] { MakeController<LoadingScene>("Bare"); }, StageSceneNeeds());
    EXPECT_DEATH(engine::Scenes::LoadNow("Bare"),
                 "scene \"Bare\" was assembled without StageParamManager: BuildStageScene \\(game/scenes/StageSceneBuilder.cpp\\) must add it");
}

TEST_F(SceneAssemblyDeathTest, AFirstSceneWhoseObjectNamesNoSceneIsASetUpFault) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);
    RegisterSceneBuilder("Extra", [] { MakeController<LoadingScene>("Extra"); });
    engine::Scenes::LoadNow("Extra");  // before any request: the id comes from the object's name
    EXPECT_DEATH(game.Frames(3), "\"ExtraScene\" names no scene");
}

}  // namespace
}  // namespace vellomir
