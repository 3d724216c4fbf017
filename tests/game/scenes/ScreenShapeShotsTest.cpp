// Every screen the bot's tour reaches, photographed in an offscreen window of many shapes, for
// looking at the layout by eye. Skipped unless VELLOMIR_LAYOUT_SHOTS names a folder; there it writes
// <shape>_<screen>.png (the title, the title's panels, then the stage's phases and panels by number).
// The window opens portrait (720 x 1280) and takes the case's shape after the first picture in the
// stage scene, so the screens after it show the HUD and the menus fitted again to a window resized
// under them; a case with lessons plays them instead of skipping them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "game/app/SceneManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "support/BotWindow.h"

namespace vellomir {
namespace {

// The pause key, as the window's keyboard sends it (read by the next frame).
void PressPause() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_p;
    SDL_PushEvent(&event);
}

struct Shape {
    const char* name;
    glm::ivec2 window;
    bool isLessons = false;
};

// The side panel that is open, as a suffix of the screen's name.
std::string PanelName() {
    if (!MenuUIManager::IsValid()) return "";
    for (int panel = 0; panel < MenuUIManager::PANEL_COUNT; ++panel)
        if (MenuUIManager::I()->IsPanelShown(static_cast<MenuUIManager::Panel>(panel))) return "_panel" + std::to_string(panel);
    return "";
}

// The screen the game shows, as a short name ("" while nothing settled is up).
std::string ScreenName() {
    if (!SceneManager::IsValid()) return "";
    if (SceneManager::I()->sceneId() == SceneId::Title) return "title" + PanelName();
    if (SceneManager::I()->sceneId() != SceneId::Stage || !StageManager::IsValid()) return "";
    std::string name = "phase" + std::to_string(static_cast<int>(StageManager::I()->phase())) + PanelName();
    if (TutorialManager::IsValid() && TutorialManager::I()->IsOpen()) name += "_tutorial";
    return name;
}

class ScreenShapeShots : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenShapeShots, EveryScreenOfTheTour) {
    const char* folder = std::getenv("VELLOMIR_LAYOUT_SHOTS");
    if (!folder) GTEST_SKIP() << "set VELLOMIR_LAYOUT_SHOTS to a folder to take the pictures";
    testing_support::BotWindow session({720, 1280}, 7, nullptr, !GetParam().isLessons);
    session.bot().EnableTour();
    std::set<std::string> taken;
    std::string last;
    int held = 0, pauseFrames = -1;
    bool isResized = false;
    for (int frame = 0; frame < 40000; ++frame) {
        session.Frame();
        const std::string name = ScreenName();
        held = name == last ? held + 1 : 0;
        last = name;
        // The bot never pauses: the pause key does, once a run is well under way, and again to go on.
        if (name == "phase5" && held == 120 && pauseFrames < 0) {
            PressPause();
            pauseFrames = 0;
        }
        if (pauseFrames >= 0 && ++pauseFrames == 60) PressPause();
        if (name.empty() || held != 30 || taken.contains(name)) continue;
        taken.insert(name);
        session.Save(std::filesystem::path(folder) / (std::string(GetParam().name) + "_" + name + ".png"));
        if (!isResized && name.starts_with("phase")) {
            session.window().RequestScreenSize(GetParam().window);
            isResized = true;
        }
        if (session.bot().tour()->isDone(PanelTour::Place::Result) && name == "phase4") break;
    }
    EXPECT_TRUE(session.bot().tour()->isDone(PanelTour::Place::Result));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeShots,
                         ::testing::Values(Shape{"720x1280", {720, 1280}}, Shape{"1280x720", {1280, 720}},
                                           Shape{"1000x1000", {1000, 1000}}, Shape{"400x1000", {400, 1000}},
                                           Shape{"lessons_1280x720", {1280, 720}, true},
                                           Shape{"lessons_400x1000", {400, 1000}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
