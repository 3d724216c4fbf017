// The camera background in the window: a front camera's picture fills the screen behind the stage,
// mirrored, its middle shown. VELLOMIR_HUD_SHOTS names a folder to keep the picture (camera_bg.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/backend/sdl/PictureFile.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Scenes.h"
#include "engine/replay/ForwardingPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "game/app/App.h"
#include "game/save/SaveDataManager.h"
#include "game/scenes/GameRegistration.h"
#include "game/stage/StageBgManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialId.h"

namespace vellomir {
namespace {

// One camera whose every picture is red on its left half and blue on its right.
class TwoColourCamera final : public engine::CameraSource {
public:
    class Stream final : public engine::CameraStream {
    public:
        // Each call returns a new picture, so the stream never runs dry however many frames the
        // test runs.
        bool ReadFrame(engine::CameraFrame& frame) override {
            frame.size = {16, 9};
            frame.rgba.resize(16 * 9 * 4);
            for (int i = 0; i < 16 * 9; ++i) {
                // The remainder is the column: pixel 23 is column 7 and red, pixel 24 is column 8
                // and blue.
                const bool left = i % 16 < 8;
                const std::uint8_t pixel[4]{left ? std::uint8_t{230} : std::uint8_t{20}, 20,
                                            left ? std::uint8_t{20} : std::uint8_t{230}, 255};
                std::copy(pixel, pixel + 4, frame.rgba.begin() + i * 4);
            }
            return true;
        }
    };
    // The flag marks a front camera, which is what makes the background mirror the picture.
    std::vector<engine::CameraDevice> Devices() override { return {{"Two colours", true}}; }
    std::unique_ptr<engine::CameraStream> Start(int, glm::ivec2, int) override { return std::make_unique<Stream>(); }
};

// Passes everything on to the window's own platform except the camera list, so the rest of the
// game runs as usual.
class CameraPlatform final : public engine::ForwardingPlatform {
public:
    using ForwardingPlatform::ForwardingPlatform;
    engine::CameraSource* Cameras() override { return &camera; }
    TwoColourCamera camera;
};

TEST(BgCameraPixels, AFrontCamerasPictureFillsTheBackgroundMirrored) {
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.windowSize = {720, 1280};
    options.dialogAnswer = true;
    engine::SdlBackend window(options);
    // The process id keeps test runs side by side out of each other's save, and a leftover folder
    // is removed first.
    const auto dataDir = std::filesystem::temp_directory_path() / ("vellomir_camera_bg_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    // Lives outside the loop because the picture is examined after the runtime that drew it has
    // gone.
    std::vector<std::uint8_t> png;
    for (int launch = 0; launch < 2; ++launch) {
        // Each launch has a runtime of its own over the same window and data folder, so the second
        // one reads the save the first wrote.
        engine::Runtime runtime(window, {dataDir, 1});
        RegisterGame();
        LoadFirstScene(SceneId::Stage);
        // Validity is tested first because the manager does not exist until the scene is up. The
        // limit of 600 frames ends the wait, and the second launch then asserts that START was
        // reached.
        for (int frame = 0; frame < 600 && !(StageManager::IsValid() && StageManager::I()->phase() == StageManager::PHASE::START);
             ++frame)
            runtime.Frame();
        ASSERT_TRUE(App::IsValid() && App::I()->ready());
        if (launch == 0) {  // past the lessons, so the second launch waits at the start button
            SaveDataManager::I()->userTutorialId() = static_cast<int>(TutorialId::SecondEnd);
            SaveDataManager::I()->Save(false);
            continue;
        }
        ASSERT_EQ(StageManager::I()->phase(), StageManager::PHASE::START);
        CameraPlatform platform(window.Platform());
        // Must come before camera mode is switched on, since that is when a camera is looked for.
        engine::Platform::SetBackend(&platform);
        StageBgManager::I()->SetARMode(true);
        for (int frame = 0; frame < 120; ++frame) runtime.Frame();
        png = window.CapturePng();
        // Camera mode ends while the camera platform is still alive. The window's own platform is
        // then put back, because the wrapper is destroyed at the end of this pass.
        StageBgManager::I()->SetARMode(false);
        engine::Platform::SetBackend(&window.Platform());
    }
    engine::Scenes::Reset();
    engine::EventSystem::Reset();
    std::filesystem::remove_all(dataDir);
    // Written before the pixel checks, so the picture is there to look at when one of them fails.
    if (const char* folder = std::getenv("VELLOMIR_HUD_SHOTS"))
        std::ofstream(std::filesystem::path(folder) / "camera_bg.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    glm::ivec2 size{0};
    const std::vector<std::uint8_t> pixels = engine::DecodePicturePixels(png.data(), png.size(), size);
    ASSERT_EQ(size, glm::ivec2(720, 1280));
    // Four bytes per pixel, row by row: (120, 400) is pixel 400 * 720 + 120 = 288120, at byte
    // 1152480.
    auto at = [&](int x, int y) { return &pixels[(static_cast<std::size_t>(y) * size.x + x) * 4]; };
    // Mirrored: the picture's right half (blue) on the screen's left, its left half (red) on the right.
    const std::uint8_t* left = at(120, 400);
    // Both points lie 240 pixels from the middle at x = 360. Filling the height of 1280 makes a
    // camera column about 142 pixels wide, so they fall more than a column from the colour edge.
    const std::uint8_t* right = at(600, 400);
    // Byte 2 is blue and byte 0 red. The limits of 150 and 80 leave room around the source values
    // 230 and 20 for small changes in drawing.
    EXPECT_GT(left[2], 150);
    EXPECT_LT(left[0], 80);
    EXPECT_GT(right[0], 150);
    EXPECT_LT(right[2], 80);
}

}  // namespace
}  // namespace vellomir
