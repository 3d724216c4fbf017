// The games service in the whole game: the bot's runs reach the leaderboards and the achievements
// through the stage controller, and the next launch finds them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/bot/PlaySession.h"
#include "game/services/GSCManager.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

using Board = GSCManager::LeaderBoardType;

// Plays two bot runs in the whole game, launches it again and checks that the boards hold what the
// session recorded. Values reads one board through the manager's id for it, in the board's own
// order. The expected figures are copied out of the recorder before the second launch, and the
// manager is looked up afresh after it.
std::vector<std::int64_t> Values(Board board) {
    std::vector<std::int64_t> values;
    GSCManager& gsc = *GSCManager::I();
    for (const auto& entry : gsc.service().Board(gsc.IdOf(board))) values.push_back(entry.value);
    return values;
}

TEST(GameServiceRuns, TheBotsRunsAreOnTheBoardsAfterARestart) {
    testing_support::GameHarness game(std::nullopt);
    CommandLine options;
    options.autoplay = true;
    options.runs = 2;
    options.frames = 40000;
    options.seed = 5;
    game.Launch(SceneId::Boot);
    // The session advances the game through this function, one frame a call.
    PlaySession session([&game] { return game.Frame(); }, options);
    session.UseBot(game.backend());
    ASSERT_EQ(session.Run(), 0);
    ASSERT_EQ(session.recorder().runs().size(), 2u);

    std::vector<std::int64_t> scores, kills;
    for (const auto& run : session.recorder().runs()) {
        scores.push_back(run.score);
        kills.push_back(run.kills);
    }
    // Sorting through reverse iterators leaves the largest value first, the order in which these
    // boards list their entries.
    std::sort(scores.rbegin(), scores.rend());
    std::sort(kills.rbegin(), kills.rend());

    game.Launch(SceneId::Title);
    game.Frames(2);
    GSCManager& gsc = *GSCManager::I();
    EXPECT_EQ(Values(Board::Leaderboard), scores);
    EXPECT_EQ(Values(Board::LeaderboardKill), kills);
    // Just the number of entries is checked here: one for each of the two runs.
    EXPECT_EQ(Values(Board::LeaderboardCombo).size(), 2u);
    EXPECT_TRUE(Values(Board::LeaderboardTime50).empty()) << "no run got past stage 50";
    EXPECT_TRUE(gsc.service().UnlockTime(gsc.IdOf(GSCManager::AchievementType::Welcome)));
    EXPECT_TRUE(gsc.IsAuth()) << "the title signs the player in";
}

}  // namespace
}  // namespace vellomir
