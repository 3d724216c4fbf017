// The stage HUD drawn by the desktop renderer offscreen (software renderer): during a bonus its parts
// show where the layout puts them, and kills' numbers under the top bar leave the score pill
// alone, on a 9:16 and on a taller 9:19.5 screen. With VELLOMIR_HUD_SHOTS
// set to a folder, the drawn frames are saved there as PNG for a look.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/hud/HudLayout.h"
#include "game/hud/StageHudBuilder.h"
#include "game/run/RunReports.h"
#include "OffscreenHud.h"

namespace vellomir {
namespace {

using hud_test::Shape;

class HudPixels : public hud_test::OffscreenHud {
protected:
    // The pixel under a canvas point of the HUD (x, y in canvas units from the centre, y up).
    glm::ivec4 At(const StageUIManager& hud, glm::vec2 canvasPoint) const {
        const glm::vec3 world = hud.parts().m_uiCanvas->transform().TransformPoint(glm::vec3(canvasPoint, 0.0f));
        const glm::ivec2 size = GetParam().window;
        const int x = static_cast<int>(world.x), y = size.y - 1 - static_cast<int>(world.y);
        const std::size_t at = (static_cast<std::size_t>(y) * size.x + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
};

bool Bright(glm::ivec4 p) { return p.r + p.g + p.b > 300; }
bool Golden(glm::ivec4 p) { return p.r > 200 && p.g > 120 && p.b < 110; }
bool Orange(glm::ivec4 p) { return p.r > 200 && p.g > 40 && p.g < 150 && p.b < 80; }
bool Green(glm::ivec4 p) { return p.g > 120 && p.g > p.r + 30 && p.g > p.b + 30; }
bool DarkAmber(glm::ivec4 p) { return p.r > 90 && p.r < 170 && p.g < p.r && p.b < 40; }
bool Coloured(glm::ivec4 p) { return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80; }

TEST_P(HudPixels, DuringABonusThePartsAreWhereTheLayoutPutsThem) {
    StageUIManager& hud = BuildStageHud(nullptr);
    auto& camera = engine::GameObject::Create("StageCamera").AddComponent<engine::Camera>();
    runtime->Frame();
    camera.SetFieldOfView(hud.GetFov());
    camera.SetRect(hud.InitFrame(camera));
    hud.UpdateScore(4321, true);
    hud.Refresh({0.62f, 0.62f, 17, true});
    hud.ShowCombo(12, {});
    hud.StartBonus();
    hud.ShowBonusStart(true);
    hud.ShowScore(true);
    hud.UpdateBonusScore(860, true);
    hud.UpdateBonusGauge(0.7f);
    for (int i = 0; i < 36; ++i) runtime->Frame();  // the banner's letters are in, the combo popped
    pixels = backend->CaptureFrame();
    SaveForALook("hud_bonus");

    // Where the layout puts things: the upper HUD rises by the stretch, the lower group keeps to the
    // bottom edge, the strip sits on the frame's lower edge.
    const float k = hud_layout::HeightStretch(glm::vec2(GetParam().window));
    const float top = 640.0f * k;
    const float lower = 640.0f - hud.parts().m_uiCanvas->size().y * 0.5f;
    const float frameBottom = 560.0f * k - hud.parts().m_frame->size().y;
    auto any = [&](glm::vec2 centre, glm::vec2 half, auto&& test) {
        for (float y = -half.y; y <= half.y; y += 2.0f)
            for (float x = -half.x; x <= half.x; x += 2.0f)
                if (test(At(hud, centre + glm::vec2(x, y)))) return true;
        return false;
    };
    EXPECT_TRUE(any({100.0f, top - 33.0f}, {30.0f, 14.0f}, Bright)) << "the main score's last digits";
    EXPECT_TRUE(any({0.0f, top - 95.0f}, {40.0f, 14.0f}, Golden)) << "the bonus score under it";
    EXPECT_TRUE(any({0.0f, 300.0f}, {40.0f, 30.0f}, Golden)) << "the banner's middle letters";
    EXPECT_TRUE(any({-40.0f, lower - 200.0f}, {10.0f, 8.0f}, Green)) << "the battery's bar at 0.62 of the time";
    EXPECT_TRUE(any({-240.0f, lower - 226.0f}, {30.0f, 20.0f}, Orange)) << "the combo number";
    EXPECT_TRUE(any({-40.0f, frameBottom + 75.0f}, {20.0f, 4.0f}, DarkAmber)) << "the bonus gauge, darkened";
    EXPECT_TRUE(any({0.0f, 560.0f * k - 8.0f}, {100.0f, 6.0f}, Coloured)) << "the frame in rainbow colours";
    EXPECT_FALSE(any({0.0f, 120.0f}, {60.0f, 40.0f}, Bright)) << "the middle of the stage view stays clear";
}

// The run seam with nothing but the stage camera, which places a kill's number on the HUD.
class CameraOnlyRun : public RunReports {
public:
    void SetCamera(engine::Camera& camera) { m_run.m_camera = &camera; }
    void ReportKill(const KillReport&) override {}
    void ReportEscape() override {}
    void ReportTimeBack(float) override {}
    void ReportFewLeft() override {}
    void ReportBombContact(const BombContact&) override {}
    void ReportEat(const EatContact&) override {}
};

TEST_P(HudPixels, NumbersOfKillsUnderTheTopBarNeverCoverTheScore) {
    StageUIManager& hud = BuildStageHud(nullptr);
    auto& camera = engine::GameObject::Create("StageCamera").AddComponent<engine::Camera>();
    camera.gameObject().AddComponent<CameraOnlyRun>().SetCamera(camera);
    runtime->Frame();
    camera.SetFieldOfView(hud.GetFov());
    camera.SetRect(hud.InitFrame(camera));
    hud.UpdateScore(4321, true);
    for (int i = 0; i < 5; ++i) runtime->Frame();
    const float top = 640.0f * hud_layout::HeightStretch(glm::vec2(GetParam().window));
    const glm::vec2 pill(20.0f, top - 33.0f), pillHalf(160.0f, 26.0f);
    pixels = backend->CaptureFrame();
    std::vector<glm::ivec4> before;
    for (float y = -pillHalf.y; y <= pillHalf.y; y += 2.0f)
        for (float x = -pillHalf.x; x <= pillHalf.x; x += 2.0f) before.push_back(At(hud, pill + glm::vec2(x, y)));

    // Kills at the very top of the stage view, where the score pill stands over them.
    for (float x : {-3.0f, 0.0f, 0.5f, 3.0f}) hud.ShowEnemyScore(8888, camera.transform().position() + glm::vec3(x, 11.5f, 10.0f), nullptr);
    for (int i = 0; i < 18; ++i) runtime->Frame();  // grown to full size and holding
    pixels = backend->CaptureFrame();
    SaveForALook("hud_popups");
    std::size_t i = 0, changed = 0;
    for (float y = -pillHalf.y; y <= pillHalf.y; y += 2.0f)
        for (float x = -pillHalf.x; x <= pillHalf.x; x += 2.0f) changed += At(hud, pill + glm::vec2(x, y)) != before[i++];
    EXPECT_EQ(changed, 0u) << "pixels of the score pill covered by a number";
    bool shown = false;
    for (float x = -300.0f; x <= 300.0f && !shown; x += 2.0f)
        for (float y = 380.0f; y <= 480.0f && !shown; y += 2.0f) shown = Bright(At(hud, {x, y * top / 640.0f}));
    EXPECT_TRUE(shown) << "the numbers show just under the top bar";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudPixels,
                         ::testing::Values(Shape{"9x16", {360, 640}}, Shape{"9x19_5", {360, 780}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellomir
