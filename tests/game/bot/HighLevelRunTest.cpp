// At the damage levels the shop sells last, the bot's run scores past 32 bits (it plays on for
// hundreds of stages: batteries give back more time than the clock takes). The score keeps
// counting up; a 32-bit score wrapped negative there and the payout wiped the player's gold.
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

constexpr std::int64_t PAST_32_BITS = std::int64_t{1} << 31;

// The bot plays a run at a damage level until the run ends (or, when asked, until its score passes
// 32 bits); gives the highest score seen.
std::int64_t PlayAtLevel(testing_support::GameHarness& game, int lightDamageLevel, bool stopPast32Bits) {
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
        [&highest, stopPast32Bits] {
            if (!StageManager::IsValid()) return false;
            const StageManager& stage = *StageManager::I();
            EXPECT_GE(stage.score(), 0);
            highest = std::max(highest, stage.score());
            return (stopPast32Bits && highest > PAST_32_BITS) || stage.phase() == StageManager::PHASE::RESULT_END;
        },
        400000);
    return highest;
}

TEST(HighLevelRun, AtDamageLevel999TheScoreCountsPast32Bits) {
    testing_support::GameHarness game;
    const std::int64_t highest = PlayAtLevel(game, 999, true);
    EXPECT_GT(highest, PAST_32_BITS);
    EXPECT_EQ(StageManager::I()->phase(), StageManager::PHASE::PLAY);
}

// The whole run at 600 scores past 2^31 (about 2.35 billion with this seed) and is paid whole.
TEST(HighLevelRun, AtDamageLevel600TheWholeScoreIsPaid) {
    testing_support::GameHarness game;
    const std::int64_t highest = PlayAtLevel(game, 600, false);
    ASSERT_EQ(StageManager::I()->phase(), StageManager::PHASE::RESULT_END);
    EXPECT_GT(highest, PAST_32_BITS);
    EXPECT_EQ(SaveDataManager::I()->gold(), highest);  // a new game's gold is 0
}

}  // namespace
}  // namespace vellomir
