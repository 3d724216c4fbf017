// The platform hears of every flush that wrote something, and only of those: a backend whose data
// folder lives in memory (the web) makes it lasting then.
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/platform/Platform.h"
#include "engine/storage/SettingsStore.h"

namespace engine {
namespace {

class CountingPlatform final : public PlatformBackend {
public:
    bool OpenUrl(const std::string&) override { return false; }
    void ShowTwoChoiceDialog(const std::string&, const std::string&, const std::string&, const std::string&,
                             std::function<void(bool)>) override {}
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    std::vector<std::uint8_t> CaptureScreenPng() override { return {}; }
    void DataFolderChanged() override { ++changes; }
    int changes = 0;
};

class SettingsStoreNoticeTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::SetBackend(&m_platform); }
    void TearDown() override { Platform::SetBackend(nullptr); }

    TempFolder m_folder;
    CountingPlatform m_platform;
};

TEST_F(SettingsStoreNoticeTest, OnlyAFlushThatWritesIsAChange) {
    SettingsStore store(m_folder.Path() / "settings.db");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(m_platform.changes, 0) << "nothing pending, nothing written";
    store.SetString("a", "1");
    store.DeleteKey("b");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(m_platform.changes, 1) << "one flush, one notice, however many keys";
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(m_platform.changes, 1);
}

TEST_F(SettingsStoreNoticeTest, AStoreInMemoryOnlyWritesNothing) {
    // A folder that is a file cannot hold the store: it lives in memory.
    const std::filesystem::path blocker = m_folder.Path() / "file";
    { std::ofstream(blocker) << "x"; }
    SettingsStore store(blocker / "settings.db");
    ASSERT_FALSE(store.IsPersistent());
    store.SetString("a", "1");
    EXPECT_FALSE(store.Flush()) << "the change reaches no disk, and the store says so";
    EXPECT_EQ(m_platform.changes, 0);
}

}  // namespace
}  // namespace engine
