// The command line: frame lists, and the combinations that cannot work together, refused with a
// line that says what to do.
#include "game/app/CommandLine.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// An empty error means the line was accepted. The same arguments pass once --headless is left out,
// so the refusal comes from that option alone.
TEST(CommandLine, AScreenshotNeedsTheWindow) {
    const ParsedCommandLine headless = ParseCommandLine({"--headless", "--screenshot", "f.png", "--at-frame", "5"});
    EXPECT_NE(headless.error.find("cannot run --headless"), std::string::npos) << headless.error;
    const ParsedCommandLine window = ParseCommandLine({"--screenshot", "f.png", "--at-frame", "5"});
    EXPECT_TRUE(window.error.empty()) << window.error;
    EXPECT_EQ(ParseCommandLine({"--screenshot", "f.png"}).error, "--screenshot and --at-frame go together");
}

TEST(CommandLine, FrameListsRepeatAndTheScreenshotTakesTheFirst) {
    // The option is accepted both as two arguments and with an equals sign, and repeated lists are
    // joined in the order given.
    ParsedCommandLine parsed = ParseCommandLine({"--dump-state", "s.json", "--at-frame", "600,1200", "--at-frame=30",
                                                 "--screenshot", "a.png", "--replay", "r.vrec", "--speed", "2.5"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.atFrames, (std::vector<std::uint64_t>{600, 1200, 30}));
    // The first frame listed is taken, not the earliest: 600 and not 30.
    EXPECT_EQ(parsed.options.screenshotFrame, 600u);
    EXPECT_EQ(parsed.options.replaySpeed, 2.5);
}

TEST(CommandLine, RefusesOptionsThatDoNotGoTogether) {
    struct Case { std::vector<std::string> arguments; std::string error; };
    // The first two cases also lack a partner option, yet expect the bad value to be reported, so
    // values are checked before combinations. Frame 0 and a trailing comma both count as bad
    // values.
    const std::vector<Case> cases{
        {{"--at-frame", "0"}, "bad value for --at-frame"},
        {{"--at-frame", "5,"}, "bad value for --at-frame"},
        {{"--at-frame", "5"}, "--at-frame goes with --screenshot or --dump-state"},
        {{"--dump-state", "s.json"}, "--dump-state needs --at-frame"},
        {{"--speed", "2"}, "--speed goes with --replay"},
        {{"--replay", "r", "--speed", "0"}, "bad value for --speed"},
        {{"--replay", "r", "--record", "w"}, "--replay and --record do not go together"},
        {{"--replay", "r", "--autoplay"}, "leave out --autoplay"},
        {{"--tour"}, "--tour is the bot's visit of the menus; add --autoplay"},
        {{"--replay", "r", "--data-dir", "d"}, "leave out --data-dir"},
    };
    for (const Case& c : cases) {
        std::string error = ParseCommandLine(c.arguments).error;
        // Only a part of the message is compared, so the words around it may change without
        // breaking the test.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.arguments.front() << ": " << error;
    }
}

}  // namespace
}  // namespace vellomir
