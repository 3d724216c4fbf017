// The second lesson drawn by the desktop renderer offscreen: the talk window with its words over the
// dimmed stage, and the sliding hand that shows where to drag. With VELLOMIR_HUD_SHOTS set to a
// folder, the frame is saved there as tutorial_talk.png for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/EventSystem.h"
#include "game/app/App.h"
#include "game/bot/AutoplayBot.h"
#include "game/scenes/GameRegistration.h"
#include "game/tutorial/TutorialUIManager.h"

namespace vellomir {
namespace {

constexpr glm::ivec2 WINDOW{360, 640};

struct Frame {
    std::vector<std::uint8_t> pixels;
    // The pixel at a screen point (pixels from the bottom left).
    glm::ivec4 At(glm::vec2 screen) const {
        const int x = static_cast<int>(screen.x), y = WINDOW.y - 1 - static_cast<int>(screen.y);
        const std::size_t at = (static_cast<std::size_t>(y) * WINDOW.x + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
    // Whether any pixel in the square of half size `half` around `centre` passes `test`.
    template <typename Test>
    bool Any(glm::vec2 centre, float half, Test test) const {
        for (float y = -half; y <= half; y += 1.0f)
            for (float x = -half; x <= half; x += 1.0f)
                if (test(At(centre + glm::vec2(x, y)))) return true;
        return false;
    }
};

int Sum(glm::ivec4 p) { return p.r + p.g + p.b; }

// Where a point of a UI object lies on the screen.
glm::vec2 OnScreen(const engine::Canvas& canvas, const engine::Transform& object, glm::vec2 local) {
    return engine::WorldToScreenPoint(canvas.renderingCamera(), object.TransformPoint(glm::vec3(local, 0.0f)));
}

bool DragLessonShown(const TutorialUIManager& ui, const engine::Transform& window) {
    return ui.IsTalkShown() && ui.IsShowMoveArrow() && window.localScale().x >= 0.999f;
}

TEST(TutorialPixels, TheTalkWindowSpeaksOverTheDimmedStageAndTheHandShowsTheWay) {
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.windowSize = WINDOW;
    options.dialogAnswer = true;
    engine::SdlBackend window(options);
    AutoplayBot bot(5);
    window.SetPointerScript([&bot] { return bot.Next(); });
    const auto dataDir = std::filesystem::temp_directory_path() / ("vellomir_tutorial_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    {
        engine::Runtime runtime(window, {dataDir, 5});
        RegisterGame();
        LoadFirstScene();
        bool shown = false;
        for (int frame = 0; frame < 3000 && !shown; ++frame) {
            runtime.Frame();
            if (!TutorialUIManager::IsValid() || !TutorialUIManager::I()->m_talkWindow) continue;
            shown = DragLessonShown(*TutorialUIManager::I(), TutorialUIManager::I()->m_talkWindow->transform());
        }
        ASSERT_TRUE(shown) << "the bot never met the drag lesson";
        runtime.Frame();  // drawn as it stands
        Frame frame{window.CaptureFrame()};
        if (const char* folder = std::getenv("VELLOMIR_HUD_SHOTS")) {
            const std::vector<std::uint8_t> png = window.CapturePng();
            std::ofstream(std::filesystem::path(folder) / "tutorial_talk.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }

        const TutorialUIManager& ui = *TutorialUIManager::I();
        const engine::Transform& talk = ui.m_talkWindow->transform();
        const engine::Transform& hand = ui.m_moveArrowRoot->transform().GetChild(0);
        EXPECT_TRUE(frame.Any(OnScreen(*ui.m_root, talk, {}), 60.0f, [](glm::ivec4 p) { return Sum(p) > 450; }))
            << "the words are written light on the window";
        EXPECT_TRUE(frame.Any(OnScreen(*ui.m_arrowCanvas, hand, {}), 12.0f, [](glm::ivec4 p) { return Sum(p) > 250; }))
            << "the hand is drawn where it slides";
        const glm::vec2 corner = OnScreen(*ui.m_root, *talk.parent(), {-300.0f, -560.0f});
        EXPECT_FALSE(frame.Any(corner, 8.0f, [](glm::ivec4 p) { return Sum(p) > 120; }))
            << "away from the window the stage lies dimmed";
    }
    engine::EventSystem::Reset();
    std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace vellomir
