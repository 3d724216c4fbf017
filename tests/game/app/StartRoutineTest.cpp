// The application's start routine: ready in the frame the tables arrive, with or without the online
// save manager, and held while the message dialog is open.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "game/app/App.h"
#include "game/app/AppDialogManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/save/OnlineSaveDataManager.h"
#include "game/save/SaveDataManager.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

// Launch alone leaves the application unready; the first frame brings the tables, the first save
// and readiness together. The last check confirms that no online manager took part.
TEST(StartRoutine, WithoutAnOnlineSaveManagerReadyComesInTheFrameOfTheTables) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);
    EXPECT_FALSE(App::I()->ready());
    game.Frame();
    EXPECT_TRUE(GlobalDataManager::I()->isRequestData());
    EXPECT_TRUE(engine::Runtime::Settings().HasKey(std::string(SaveDataManager::SaveDataKey))) << "the first save is written";
    EXPECT_TRUE(App::I()->ready());
    EXPECT_FALSE(OnlineSaveDataManager::IsValid());
}

// The manager is added between Launch and the first frame, so it is present when the start routine
// runs. Readiness must come as early as it does without the manager.
TEST(StartRoutine, AnOnlineSignInThatFailsAtOnceStillGivesReadyInThatFrame) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);
    engine::GameObject::Create("Online").AddComponent<OnlineSaveDataManager>();
    game.Frame();
    EXPECT_TRUE(App::I()->ready());
}

// The dialog is opened before the first frame, so the routine cannot finish ahead of it. Five
// frames pass without readiness, although the same set-up without a dialog needs one; after
// closing, a single frame is enough.
TEST(StartRoutine, WithTheOnlineSaveManagerReadyWaitsUntilTheDialogIsClosed) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);
    engine::GameObject::Create("Online").AddComponent<OnlineSaveDataManager>();
    AppDialogManager::I()->Show("Syncing");
    game.Frames(5);
    EXPECT_FALSE(App::I()->ready());
    AppDialogManager::I()->OnPushClose();
    game.Frame();
    EXPECT_TRUE(App::I()->ready());
}

// The reference turns false once its object is destroyed, so it shows that this very instance
// lived on. The count of one shows that the scene change did not add a second application.
TEST(StartRoutine, TheApplicationObjectSurvivesSceneChangesAndAsksForSixtyFrames) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Title);
    engine::Ref<App> app(App::I());
    EXPECT_EQ(app->gameObject().name(), "Application");
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    engine::Scenes::LoadAsync("Stage");
    game.Frames(2);
    EXPECT_TRUE(app);
    EXPECT_EQ(engine::FindObjectsOfType<App>().size(), 1u);
}

}  // namespace
}  // namespace vellomir
