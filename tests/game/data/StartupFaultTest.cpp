// A start-up fault in the whole game: the start routine never raises ready and the program quits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resource.h"
#include "engine/resources/Resources.h"
#include "game/app/App.h"
#include "game/data/StartupFault.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

class StartupFaultTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Resources::Clear(); }  // forget the provided table
    testing_support::GameHarness game;
};

TEST_F(StartupFaultTest, AnEmptyStageTableStopsTheGameBeforeReady) {
    game.Launch(SceneId::Boot);
    engine::Resources::Provide("Data/Stage", std::make_shared<engine::TextAsset>("Id,EnemyDataId"));
    engine::LogCapture log;
    EXPECT_FALSE(game.Frame()) << "the game asks to quit in the frame the tables arrive";
    EXPECT_FALSE(App::I()->ready());
    ASSERT_TRUE(StartupFault::IsRaised());
    EXPECT_EQ(*StartupFault::Message(), "Start-up stops: the table Data/Stage has no rows; it needs one row per stage");
    EXPECT_TRUE(log.Contains(*StartupFault::Message()));
}

// Also after a fault in an earlier start of the same process: each start begins without one.
TEST_F(StartupFaultTest, TheShippedDataStartsCleanly) {
    {
        engine::LogCapture quiet;
        StartupFault::Raise("an earlier start's fault");
    }
    game.Launch(SceneId::Boot);
    EXPECT_TRUE(game.Frame());
    EXPECT_FALSE(StartupFault::IsRaised());
    EXPECT_TRUE(App::I()->ready());
}

}  // namespace
}  // namespace vellomir
