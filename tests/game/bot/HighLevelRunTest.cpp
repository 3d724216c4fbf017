// At the damage levels the shop sells last, one run scores past 32 bits: the score is paid whole
// and the gold stays positive.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/app/App.h"
#include "game/bot/PlaySession.h"
#include "game/save/SaveDataManager.h"
#include "game/tutorial/TutorialId.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

RunSummary PlayOneRunAtLevel(int lightDamageLevel) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);
    EXPECT_TRUE(game.RunUntil([] { return App::IsValid() && App::I()->ready(); }));
    SaveDataManager::I()->lightDamageLevel() = lightDamageLevel;
    SaveDataManager::I()->Save(false);

    CommandLine options;
    options.autoplay = true;
    options.runs = 1;
    options.frames = 30000;
    options.seed = 5;
    game.Launch(SceneId::Boot);
    PlaySession session([&game] { return game.Frame(); }, options);
    session.UseBot(game.backend());
    EXPECT_EQ(session.Run(), 0);
    EXPECT_EQ(session.recorder().runs().size(), 1u);
    return session.recorder().runs().empty() ? RunSummary{} : session.recorder().runs().front();
}

TEST(HighLevelRun, AScorePastThirtyTwoBitsIsPaidWhole) {
    for (int level : {600, 999}) {
        SCOPED_TRACE(level);
        const RunSummary run = PlayOneRunAtLevel(level);
        EXPECT_GT(run.score, std::int64_t{1} << 31);
        EXPECT_EQ(run.gold, run.score);  // a new game's gold is 0
    }
}

}  // namespace
}  // namespace vellomir
