// At the damage levels the shop sells last, a whole bot run is scored and paid: the score never goes
// negative and the gold it pays is the score. (A 32-bit score once wrapped negative at 600 and the
// payout wiped the gold; the 2^31 crossing itself is pinned in the stage's run tests.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "game/app/App.h"
#include "game/bot/AutoplayBot.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialId.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

// The bot plays one run at a damage level to its result; gives the highest score seen.
std::int64_t PlayAtLevel(testing_support::GameHarness& game, int lightDamageLevel) {
    game.Launch(SceneId::Boot);
    EXPECT_TRUE(game.RunUntil([] { return App::IsValid() && App::I()->ready(); }));
    SaveDataManager::I()->lightDamageLevel() = lightDamageLevel;
    SaveDataManager::I()->userTutorialId() = static_cast<int>(TutorialId::SecondEnd);
    SaveDataManager::I()->Save(false);

    game.Launch(SceneId::Boot);
    auto bot = std::make_shared<AutoplayBot>(5);
    game.backend().SetPointerScript([bot] { return bot->Next(); });
    std::int64_t highest = 0;
    game.RunUntil(
        [&highest] {
            if (!StageManager::IsValid()) return false;
            const StageManager& stage = *StageManager::I();
            EXPECT_GE(stage.score(), 0);
            highest = std::max(highest, stage.score());
            return stage.phase() == StageManager::PHASE::RESULT_END;
        },
        400000);
    return highest;
}

TEST(HighLevelRun, AtTheTopDamageLevelsTheWholeScoreIsPaid) {
    for (int level : {600, 999}) {
        SCOPED_TRACE(level);
        testing_support::GameHarness game;
        const std::int64_t highest = PlayAtLevel(game, level);
        ASSERT_EQ(StageManager::I()->phase(), StageManager::PHASE::RESULT_END);
        EXPECT_GT(highest, 100'000'000);
        EXPECT_EQ(SaveDataManager::I()->gold(), highest);  // a new game's gold is 0
    }
}

}  // namespace
}  // namespace vellomir
