// A window resized to another shape during a run: the stage camera's view, the HUD and the stage's
// bounds fit the new shape at once, every edge of the HUD stays on the screen, a tap lands on the
// button drawn under it, and the way back to 9:16 restores the first layout exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/bot/ScreenReading.h"
#include "game/hud/HudLayout.h"
#include "game/hud/StageUIManager.h"
#include "StageFixture.h"

namespace vellomir {
namespace {

struct Shape {
    const char* name;
    glm::ivec2 screen;
};

// The screen pixels a UI rectangle covers: (min x, min y, max x, max y), y from the bottom.
glm::vec4 ScreenBox(const engine::RectTransform& rect) {
    const engine::Canvas* canvas = rect.rootCanvas();
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        const glm::vec2 p = engine::WorldToScreenPoint(canvas->renderingCamera(), corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low, high};
}

class StageResize : public stage_test::StageFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void Resize(glm::ivec2 screen) {
        m_game.backend().RequestScreenSize(screen);
        m_game.Frames(2);
    }
    static const StageHudParts& Hud() { return StageUIManager::I()->parts(); }
    static float HeightRatio() { return Stage().run().m_heightRatio; }
};

TEST_P(StageResize, TheHudRefitsInsideTheScreenAndTapsLandOnTheirButtons) {
    StartRun();
    m_game.Frames(2);
    const float fov = Stage().cam()->fieldOfView(), heightRatio = HeightRatio();
    const glm::vec3 top = Hud().m_topRoot->transform().position();

    const glm::vec2 screen(GetParam().screen);
    Resize(GetParam().screen);
    EXPECT_FLOAT_EQ(Stage().cam()->fieldOfView(), hud_layout::StageFieldOfView(screen));
    EXPECT_FLOAT_EQ(HeightRatio(), Hud().m_frame->size().y / StageUIManager::FRAME_SIZE);
    // The edges of the HUD: the top bar and its pause button, the frame, the board below.
    for (const engine::RectTransform* part :
         {Hud().m_topRoot.Get(), Hud().m_frame.Get(), Hud().m_bottomRoot.Get(),
          Hud().m_pauseButton->gameObject().GetComponent<engine::RectTransform>(),
          Hud().m_battery->gameObject().GetComponent<engine::RectTransform>()}) {
        const glm::vec4 box = ScreenBox(*part);
        SCOPED_TRACE(part->gameObject().name());
        EXPECT_GE(box.x, -0.5f);
        EXPECT_GE(box.y, -0.5f);
        EXPECT_LE(box.z, screen.x + 0.5f);
        EXPECT_LE(box.w, screen.y + 0.5f);
    }
    // The pause button a player sees takes the tap that lands on it.
    const std::optional<glm::vec2> pause = FindShownButton("PauseButton");
    ASSERT_TRUE(pause);
    const engine::Graphic* hit = engine::EventSystem::RaycastTopmost(*pause);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().name(), "PauseButton");
    m_game.backend().SetPointer(true, *pause);
    m_game.Frames(1);
    m_game.backend().SetPointer(false, *pause);
    m_game.Frames(2);
    EXPECT_EQ(Stage().phase(), stage_test::PHASE::PAUSE);

    Resize({720, 1280});
    EXPECT_FLOAT_EQ(Stage().cam()->fieldOfView(), fov);
    EXPECT_FLOAT_EQ(HeightRatio(), heightRatio);
    EXPECT_EQ(Hud().m_topRoot->transform().position(), top);
}

// A window wider than 9:16 shows the game 9:16 between bars (405 x 720 of a 1280 x 720 window); a
// screen reported wider still (a headless or web landscape) gets a canvas wider than the layout.
INSTANTIATE_TEST_SUITE_P(Shapes, StageResize,
                         ::testing::Values(Shape{"Narrow400x1000", {400, 1000}}, Shape{"Phone9x19_5", {720, 1560}},
                                           Shape{"Pillarboxed405x720", {405, 720}}, Shape{"Landscape1280x720", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
