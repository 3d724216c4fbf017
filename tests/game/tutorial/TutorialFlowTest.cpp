// A new player led through the first lessons by the tables, with the bot's finger reading the talk
// windows and tapping them away; and the runner's rules on the real tables.
#include <gtest/gtest.h>

#include <vector>

#include "game/app/App.h"
#include "game/bot/AutoplayBot.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialUIManager.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

bool AtStart() {
    return StageManager::IsValid() && StageManager::I()->phase() == StageManager::PHASE::START &&
           !TutorialManager::I()->IsOpen();
}

TEST(TutorialFlow, AFreshSaveIsLedFromEntryThroughTouchAndAttackToTheStartButton) {
    testing_support::GameHarness game;
    AutoplayBot bot(3);
    game.backend().SetPointerScript([&bot] { return bot.Next(); });
    game.Launch(SceneId::Stage);
    std::vector<int> progress;
    bool talked = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (!App::IsValid() || !App::I()->ready()) return false;
            const int now = SaveDataManager::I()->userTutorialId();
            if (progress.empty() || progress.back() != now) progress.push_back(now);
            talked = talked || TutorialUIManager::I()->IsTalkShown();
            return AtStart();
        },
        12000));
    EXPECT_TRUE(talked);
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2, 3}));

    // Saved at each step: a second start finds the lessons done and offers the start button at once.
    game.Launch(SceneId::Stage);
    ASSERT_TRUE(game.RunUntil(AtStart));
    EXPECT_EQ(SaveDataManager::I()->userTutorialId(), 3);
}

TEST(TutorialFlow, AFreeTutorialShowsOnceAndAPassedStepTutorialNeverOpens) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Stage);
    ASSERT_TRUE(game.RunUntil([] { return StageManager::IsValid() && TutorialManager::I()->IsOpen(); }));
    TutorialManager& tutorial = *TutorialManager::I();
    EXPECT_EQ(tutorial.nowTutorial()->tutorialId(), 1);  // Entry greets a new player
    tutorial.Close();

    int closed = 0;
    tutorial.TriggerCustomFree(SceneId::Stage, "ShopWide", [&closed] { ++closed; });
    ASSERT_TRUE(tutorial.IsOpen());
    EXPECT_EQ(tutorial.nowTutorial()->tutorialId(), 100);
    tutorial.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(SaveDataManager::I()->freeTutorialIds()[0], 1);
    tutorial.TriggerCustomFree(SceneId::Stage, "ShopWide", nullptr);
    EXPECT_FALSE(tutorial.IsOpen());

    SaveDataManager::I()->userTutorialId() = 3;
    tutorial.TriggerCustom(SceneId::Stage, "Attack", nullptr);
    EXPECT_FALSE(tutorial.IsOpen());
    tutorial.TriggerCustom(SceneId::Stage, "OneGameEnd", nullptr);
    ASSERT_TRUE(tutorial.IsOpen());
    EXPECT_EQ(tutorial.nowTutorial()->tutorialId(), 4);
}

}  // namespace
}  // namespace vellomir
