// The rotating file keeps every line it was given until the bound forces a rotation, never holds
// more than twice its bound, and reads back oldest first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/RotatingFile.h"
#include "engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

class Rotating : public ::testing::Test {
protected:
    void SetUp() override { Platform::SetDataPath(m_folder.path()); }
    std::uintmax_t SizeOf(const std::string& name) {
        std::error_code error;
        auto size = std::filesystem::file_size(m_folder.path() / name, error);
        return error ? 0 : size;
    }
    TemporaryFolder m_folder{"vellomir-rotating"};
};

TEST_F(Rotating, StaysWithinTwiceItsBoundAndKeepsTheNewestLines) {
    RotatingFile file("log/events.jsonl", 100);
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(file.AppendLine("line " + std::to_string(i)));
        ASSERT_LE(SizeOf("log/events.jsonl"), 100u);
        ASSERT_LE(SizeOf("log/events.jsonl.1"), 100u);
    }
    std::vector<std::string> lines = file.ReadLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "line 199");
    // Oldest first with no gap: the lines read back are the newest ones, in order.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], "line " + std::to_string(200 - lines.size() + i));
    EXPECT_GT(lines.size(), 10u);  // the older file still holds the lines before the last rotation
}

TEST_F(Rotating, RefusesALineLongerThanTheBoundAndAPathOutsideTheFolder) {
    RotatingFile file("events.jsonl", 10);
    EXPECT_TRUE(file.AppendLine("123456789"));  // with its line break exactly the bound
    EXPECT_FALSE(file.AppendLine("1234567890"));
    EXPECT_EQ(file.ReadLines(), std::vector<std::string>{"123456789"});
    EXPECT_FALSE(RotatingFile("../outside.jsonl", 10).AppendLine("x"));
}

}  // namespace
}  // namespace engine
