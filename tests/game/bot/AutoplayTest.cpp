// The bot plays a whole run from the boot scene through the start control, and a seed replays it.
#include <gtest/gtest.h>

#include "game/bot/PlaySession.h"
#include "game/bot/RunReport.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

// One bot session of a single run from a fresh data folder; its report.
std::string PlayOneRun(std::uint64_t seed) {
    testing_support::GameHarness game(std::nullopt);  // the bot answers the first-start question
    CommandLine options;
    options.autoplay = true;
    options.runs = 1;
    options.frames = 20000;
    options.seed = seed;
    game.Launch(SceneId::Boot);
    PlaySession session([&game] { return game.Frame(); }, options);
    session.UseBot(game.backend());
    EXPECT_EQ(session.Run(), 0);
    return RunReportJson(seed, session.frames(), session.recorder().runs());
}

TEST(Autoplay, PlaysARunAndTheSeedReplaysItExactly) {
    std::string first = PlayOneRun(11);
    std::string second = PlayOneRun(11);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("\"runs\":[{\"score\":"), std::string::npos) << first;
    EXPECT_EQ(first.find("\"kills\":0,"), std::string::npos) << "the bot killed nothing: " << first;
}

}  // namespace
}  // namespace vellomir
