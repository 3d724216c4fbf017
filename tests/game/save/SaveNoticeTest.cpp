// A store that cannot keep the progress says so on screen, and play goes on in memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "game/app/App.h"
#include "game/save/SaveDataManager.h"
#include "game/save/SaveNotice.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

SaveNotice* FindNotice() {
    const auto notices = engine::FindObjectsOfType<SaveNotice>();
    return notices.empty() ? nullptr : notices.front();
}

TEST(SaveNotice, ShowsWhileProgressCannotBeSavedAndPlayGoesOn) {
    testing_support::GameHarness game;
    // A folder where the settings file should be: SQLite cannot open it.
    std::filesystem::create_directory(game.dataDir() / "settings.db");
    engine::LogCapture quiet;
    game.Launch(SceneId::Boot);
    ASSERT_TRUE(game.RunUntil([] { return App::IsValid() && App::I()->ready(); }));
    game.Frame();

    SaveNotice* notice = FindNotice();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->m_canvas && notice->m_text);
    EXPECT_TRUE(notice->m_canvas->enabled());
    EXPECT_EQ(notice->m_text->text().rfind("progress cannot be saved: settings.db cannot be used", 0), 0u)
        << notice->m_text->text();

    SaveDataManager::I()->gold() = 500;
    SaveDataManager::I()->Save(false);
    EXPECT_EQ(SaveDataManager::I()->gold(), 500);  // kept in memory
    EXPECT_GT(engine::Runtime::Settings().FailedSaves(), 0);
}

TEST(SaveNotice, StaysHiddenWhileSavesReachTheDisk) {
    testing_support::GameHarness game;
    game.Launch(SceneId::Boot);
    ASSERT_TRUE(game.RunUntil([] { return App::IsValid() && App::I()->ready(); }));
    game.Frame();
    SaveNotice* notice = FindNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->m_canvas->enabled());
}

}  // namespace
}  // namespace vellomir
