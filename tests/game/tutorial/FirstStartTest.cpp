// A new player reaches play although the tutorials are not built yet, and keeps the progress the
// tutorials will read.
#include <gtest/gtest.h>

#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

TEST(FirstStart, AFreshSaveGetsTheStartButtonAndKeepsItsTutorialProgress) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Stage);
    ASSERT_TRUE(game.RunUntil([] { return StageManager::IsValid() && StageManager::I()->phase() == StageManager::PHASE::START; }));
    EXPECT_EQ(SaveDataManager::I()->userTutorialId(), 0);
}

}  // namespace
}  // namespace vellomir
