// The result panel drawn by the desktop renderer offscreen (software renderer) in the middle of its
// reveal: the rows shown so far are drawn, the later ones and the score not yet, the skip button is
// up. On 9:16, 9:19.5 and 3:4 screens; with VELLOMIR_HUD_SHOTS set to a folder the frames are saved.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/hud/StageHudBuilder.h"
#include "OffscreenHud.h"

namespace vellomir {
namespace {

using hud_test::Shape;

class ResultPixels : public hud_test::OffscreenHud {
protected:
    template <class Test>
    bool Any(const StageUIManager& hud, glm::vec2 centre, glm::vec2 half, Test test) const {
        return OffscreenHud::Any(hud.parts().m_uiCanvas->transform(), centre, half, test);
    }
};

bool White(glm::ivec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool Pink(glm::ivec4 p) { return p.r > 200 && p.g < 150 && p.b > 110; }
bool Lit(glm::ivec4 p) { return p.r + p.g + p.b > 330; }

TEST_P(ResultPixels, MidRevealTheFirstRowsAreDrawnAndTheScoreIsNotYet) {
    StageUIManager& hud = BuildStageHud(nullptr);
    runtime->Frame();
    hud.ShowStageUI(false);
    hud.ShowResultBack(true);
    hud.ShowResultMenu(true);
    hud.SetResult(98765, 888, 777, 3, false, false, true, false);
    for (int i = 0; i < 45; ++i) runtime->Frame();  // 0.75 s: kills and combo are in, not the bonus
    pixels = backend->CaptureFrame();
    SaveForALook("result_reveal");

    // The panel's rows in canvas units (the panel's root sits 80 above the middle, the list 180 above it).
    constexpr float LIST = 260.0f;
    EXPECT_TRUE(Any(hud, {225.0f, LIST + 125.0f}, {35.0f, 18.0f}, White)) << "the kills in the plain style";
    EXPECT_TRUE(Any(hud, {225.0f, LIST + 50.0f}, {35.0f, 18.0f}, Pink)) << "the combo in the new-best style";
    EXPECT_FALSE(Any(hud, {225.0f, LIST + 50.0f}, {35.0f, 18.0f}, White)) << "and not in the plain one";
    EXPECT_FALSE(Any(hud, {225.0f, LIST - 25.0f}, {35.0f, 18.0f}, Lit)) << "the bonus row not yet";
    EXPECT_FALSE(Any(hud, {0.0f, LIST - 195.0f}, {150.0f, 30.0f}, Lit)) << "the score not yet";
    EXPECT_TRUE(Any(hud, {0.0f, -300.0f}, {60.0f, 10.0f}, White)) << "the skip button's label";
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultPixels,
                         ::testing::Values(Shape{"9x16", {360, 640}}, Shape{"9x19_5", {360, 780}}, Shape{"3x4", {480, 640}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
