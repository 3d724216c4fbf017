/*
 * Parses atlas text written in the tests and checks which sprites survive. A bad entry is skipped
 * with a log line while its neighbours are kept; text that is no atlas at all gives null.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/SpriteAtlas.h"

using namespace engine;

TEST(SpriteAtlasTest, ReadsNamedRectanglesAndSkipsEntriesThatDoNotFit) {
    auto texture = std::make_shared<Texture>(glm::ivec2(128, 64));
    LogCapture log;
    auto atlas = SpriteAtlas::Parse(R"({"sprites": {
        "flame": {"x": 0, "y": 0, "w": 64, "h": 64, "border": [8, 8, 8, 8]},
        "stop": {"x": 64, "y": 32, "w": 32, "h": 32},
        "huge": {"x": 100, "y": 0, "w": 64, "h": 64},
        "broken": {"x": "left"},
        "badBorder": {"x": 0, "y": 0, "w": 10, "h": 10, "border": [6, 0, 6, 0]},
        "overflow": {"x": 2147483647, "y": 0, "w": 1, "h": 1},
        "wrapped": {"x": 4294967296, "y": 0, "w": 1, "h": 1}}})",
                                    texture, "StageMain.json");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"flame", "stop"}));
    auto stop = atlas->GetSprite("stop");
    ASSERT_TRUE(stop);
    // Rectangle edges divided by the 128 by 64 texture: x runs 64 / 128 to 96 / 128, y runs 32 /
    // 64 to 64 / 64.
    EXPECT_EQ(stop->uvMin(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(stop->uvMax(), glm::vec2(0.75f, 1.0f));
    EXPECT_EQ(atlas->GetSprite("flame")->border(), glm::ivec4(8));
    // 100 + 64 = 164 goes past the texture's width of 128.
    EXPECT_TRUE(log.Contains("\"huge\" skipped"));
    EXPECT_TRUE(log.Contains("\"broken\" skipped"));
    // Borders of 6 on opposite sides need 12 units of a sprite only 10 wide.
    EXPECT_TRUE(log.Contains("\"badBorder\" skipped"));
    // Adding the width of 1 to this x would overflow a 32-bit int.
    EXPECT_TRUE(log.Contains("\"overflow\" skipped"));
    // This x is 2 to the power 32, which would turn into a valid-looking 0 if cut to 32 bits.
    EXPECT_TRUE(log.Contains("\"wrapped\" skipped"));

    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
    EXPECT_TRUE(log.Contains("no sprite \"missing\""));
}

TEST(SpriteAtlasTest, TextThatIsNoAtlasGivesNoneAndSaysWhatWasExpected) {
    LogCapture log;
    EXPECT_EQ(SpriteAtlas::Parse("{not json", nullptr, "Broken.json"), nullptr);
    EXPECT_EQ(SpriteAtlas::Parse(R"({"frames": []})", nullptr, "Other.json"), nullptr);
    EXPECT_TRUE(log.Contains("Broken.json is not an atlas"));
}
