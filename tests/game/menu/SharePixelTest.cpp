// The share screen drawn by the desktop renderer offscreen after a real run: the record panel over
// the stage and its buttons in the simple mode, on a 9:16 and a taller screen. With
// VELLOMIR_HUD_SHOTS naming a folder it also writes the simple mode, the picture mode, the
// confirmation and the share sheet there as PNG (share_*_9x16.png, share_*_9x19_5.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "game/app/App.h"
#include "game/menu/MenuManager.h"
#include "game/menu/ShareSheet.h"
#include "game/menu/StageSNSManager.h"
#include "game/save/SaveDataManager.h"
#include "game/scenes/GameRegistration.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialId.h"

namespace vellomir {
namespace {

struct Shape {
    const char* name;
    glm::ivec2 window;
};

// A pixel at a virtual position (720 units wide, origin at the centre, y up) of a window at least
// as tall as 9:16 (the menu fits its width there).
glm::ivec4 PixelAt(const std::vector<std::uint8_t>& rgba, glm::ivec2 window, glm::vec2 virtualAt) {
    const float scale = static_cast<float>(window.x) / 720.0f;
    const int x = static_cast<int>((virtualAt.x + 360.0f) * scale);
    const int y = static_cast<int>(static_cast<float>(window.y) / 2.0f - virtualAt.y * scale);
    const std::size_t at = (static_cast<std::size_t>(y) * window.x + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

class SharePixels : public ::testing::TestWithParam<Shape> {};

TEST_P(SharePixels, TheSimpleModeShowsTheRecordPanelOverTheStageAndItsButtons) {
    const glm::ivec2 WINDOW = GetParam().window;
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.windowSize = WINDOW;
    options.dialogAnswer = true;
    engine::SdlBackend window(options);
    const auto dataDir = std::filesystem::temp_directory_path() / ("vellomir_share_pixels_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    auto runUntil = [](engine::Runtime& runtime, const std::function<bool()>& done) {
        for (int frame = 0; frame < 1200; ++frame) {
            runtime.Frame();
            if (done()) return true;
        }
        return false;
    };
    {
        engine::Runtime first(window, {dataDir, 1});
        RegisterGame();
        LoadFirstScene(SceneId::Stage);
        ASSERT_TRUE(runUntil(first, [] { return App::IsValid() && App::I()->ready(); }));
        SaveDataManager::I()->userTutorialId() = static_cast<int>(TutorialId::SecondEnd);
        SaveDataManager::I()->Save(false);
    }
    {
        engine::Runtime runtime(window, {dataDir, 1});
        runtime.Frame();  // the window's size reaches Input before the menus are fitted to it
        RegisterGame();
        LoadFirstScene(SceneId::Stage);
        ASSERT_TRUE(runUntil(runtime, [] { return StageManager::IsValid() && StageManager::I()->phase() == StageManager::PHASE::START; }));
        StageManager& stage = *StageManager::I();
        stage.SetAttackStop(true);
        stage.OnPushStart();
        stage.AddScore(2500, {0, 0, 0});
        runtime.Frame();
        stage.SetEnd();
        ASSERT_TRUE(runUntil(runtime, [] { return StageManager::I()->phase() == StageManager::PHASE::RESULT_END; }));
        for (int frame = 0; frame < 90; ++frame) runtime.Frame();
        MenuManager::I()->OnPushShare();
        for (int frame = 0; frame < 3; ++frame) runtime.Frame();

        const std::vector<std::uint8_t> simple = window.CaptureFrame();
        ASSERT_EQ(simple.size(), static_cast<std::size_t>(WINDOW.x) * WINDOW.y * 4);
        // The record card: its deep violet over the dark stage, lighter in blue than in red.
        const glm::ivec4 card = PixelAt(simple, WINDOW, {-200.0f, 0.0f});
        EXPECT_GT(card.b, card.r) << card.r << "," << card.g << "," << card.b;
        EXPECT_GT(card.b, 30);
        EXPECT_LT(card.r, 90);
        // The share button's white plate at the bottom right, the title's gold letters at the card's top.
        const glm::ivec4 plate = PixelAt(simple, WINDOW, {250.0f - 60.0f, -500.0f + 40.0f});
        EXPECT_GT(plate.r + plate.g + plate.b, 600) << plate.r << "," << plate.g << "," << plate.b;

        const char* folder = std::getenv("VELLOMIR_HUD_SHOTS");
        if (!folder) return;
        auto save = [&](const char* name) {
            for (int frame = 0; frame < 3; ++frame) runtime.Frame();
            const std::vector<std::uint8_t> png = window.CapturePng();
            std::ofstream(std::filesystem::path(folder) / (std::string(name) + "_" + GetParam().name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        };
        save("share_simple");
        StageSNSManager::I()->OnPushChange();
        StageSNSManager::I()->OnPushPlay();
        for (int frame = 0; frame < 60; ++frame) runtime.Frame();
        save("share_picture");
        StageSNSManager::I()->OnPushShare();
        save("share_confirm");
        StageSNSManager::I()->OnPushShareOK();
        save("share_sheet");
        ShareSheet::I()->OnPushCopy();  // (saving would write into the player's pictures folder)
        save("share_sheet_copied");
    }
    engine::EventSystem::Reset();
    std::filesystem::remove_all(dataDir);
}

INSTANTIATE_TEST_SUITE_P(Screens, SharePixels, ::testing::Values(Shape{"9x16", {360, 640}}, Shape{"9x19_5", {360, 780}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
