// Options that cannot work together are refused with a line that says what to do.
#include "game/app/CommandLine.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(CommandLine, AScreenshotNeedsTheWindow) {
    const ParsedCommandLine headless = ParseCommandLine({"--headless", "--screenshot", "f.png", "--at-frame", "5"});
    EXPECT_NE(headless.error.find("cannot run --headless"), std::string::npos) << headless.error;
    const ParsedCommandLine window = ParseCommandLine({"--screenshot", "f.png", "--at-frame", "5"});
    EXPECT_TRUE(window.error.empty()) << window.error;
    EXPECT_EQ(ParseCommandLine({"--screenshot", "f.png"}).error, "--screenshot and --at-frame go together");
}

}  // namespace
}  // namespace vellomir
