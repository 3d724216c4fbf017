/*
 * Checks canvas scaling, anchored placement, screen-to-canvas mapping and the meshes of images
 * against numbers worked out by hand. The fixture's 720 by 1280 screen is also the size the
 * canvases scale from, so there one canvas unit is one pixel. A canvas's size is read straight
 * after a screen change, but rectangles under it are read after UpdateLayout has carried the new
 * size down to them. Local positions have their origin at the canvas centre, so the top edge of a
 * 1280-high canvas is y = 640.
 */
#include "UiFixture.h"

#include "engine/ui/RectTransformUtility.h"

using namespace engine;

TEST_F(UiTest, ScalerMatchesWidthOrHeightAndTheCanvasCoversTheScreen) {
    auto& canvas = MakeCanvas("HUD");
    Input::SetScreenSize({1080, 1920});
    // 1080 / 720 and 1920 / 1280 are both 1.5, so the balance between width and height doesn't
    // matter here.
    EXPECT_NEAR(canvas.scaleFactor(), 1.5f, 1e-5f);
    EXPECT_NEAR(canvas.size().x, 720.0f, 1e-3f);

    Input::SetScreenSize({720, 1600});  // taller than 9:16
    // At 0 the width alone decides: 720 / 720 = 1, which leaves the height at 1600. At 1 the
    // height decides: 1600 / 1280 = 1.25, which brings the height back to 1280.
    canvas.SetMatchWidthOrHeight(0.0f);
    EXPECT_NEAR(canvas.size().x, 720.0f, 1e-3f);
    EXPECT_NEAR(canvas.size().y, 1600.0f, 1e-3f);
    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_NEAR(canvas.scaleFactor(), 1.25f, 1e-5f);
    EXPECT_NEAR(canvas.size().y, 1280.0f, 1e-3f);
}

TEST_F(UiTest, AnExpandingCanvasKeepsTheWholeLayoutInSightAtAnyShape) {
    auto& canvas = MakeCanvas("HUD");
    canvas.SetScreenMatchMode(Canvas::ScreenMatchMode::Expand);
    struct Case {
        glm::ivec2 screen;
        glm::vec2 size;
    };
    // Expand takes the smaller of the two ratios, so neither side falls below 720 by 1280. For 400
    // by 1000 that is 400 / 720, not 1000 / 1280, and the height becomes 1000 * 720 / 400 = 1800.
    for (const Case& c : {Case{{1080, 1920}, {720.0f, 1280.0f}}, Case{{400, 1000}, {720.0f, 1800.0f}},
                          Case{{1280, 720}, {1280.0f * 1280.0f / 720.0f, 1280.0f}}, Case{{1000, 1000}, {1280.0f, 1280.0f}}}) {
        Input::SetScreenSize(c.screen);
        EXPECT_NEAR(canvas.size().x, c.size.x, 1e-2f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas.size().y, c.size.y, 1e-2f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(UiTest, ABranchBuiltHiddenTakesTheNewShapeWhenShownAfterAResize) {
    auto& canvas = MakeCanvas("Ads");
    canvas.SetScreenMatchMode(Canvas::ScreenMatchMode::Expand);
    auto& banner = GameObject::Create("Banner", &canvas.transform()).AddComponent<RectTransform>();
    banner.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});  // along the foot, placed before any layout pass
    banner.SetPivot({0.5f, 0.0f});
    banner.SetSizeDelta({720.0f, 80.0f});
    EXPECT_NEAR(banner.transform().localPosition().y, -640.0f, 1e-3f);
    banner.gameObject().SetActive(false);
    canvas.UpdateLayout();
    Input::SetScreenSize({400, 1000});
    // This pass runs while the banner is hidden, so the pass after it is shown must still place it
    // anew. The canvas is now 1800 high and its foot lies at -900 instead of -640.
    canvas.UpdateLayout();
    banner.gameObject().SetActive(true);
    canvas.UpdateLayout();
    EXPECT_NEAR(banner.transform().localPosition().y, -900.0f, 1e-2f);
}

TEST_F(UiTest, AnchorsStretchAndKeepTheirOffsetWhenTheParentResizes) {
    auto& canvas = MakeCanvas("HUD");
    auto& bar = GameObject::Create("TopBar", &canvas.transform()).AddComponent<RectTransform>();
    bar.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});  // along the top edge
    bar.SetPivot({0.5f, 1.0f});
    bar.SetSizeDelta({-40.0f, 100.0f});
    bar.SetAnchoredPosition({0.0f, -10.0f});
    canvas.UpdateLayout();
    // The anchors span the full width, so the size delta is added to it: 720 - 40 = 680. The pivot
    // is on the bar's top edge, 10 below the canvas top: 640 - 10 = 630.
    EXPECT_NEAR(bar.rect().width, 680.0f, 1e-3f);
    EXPECT_NEAR(bar.transform().localPosition().y, 630.0f, 1e-3f);

    Input::SetScreenSize({720, 1600});  // the canvas grows taller: the bar stays 10 below the top
    canvas.UpdateLayout();
    // Half of 1600 is 800, less the same 10.
    EXPECT_NEAR(bar.transform().localPosition().y, 790.0f, 1e-3f);
    EXPECT_NEAR(bar.anchoredPosition().y, -10.0f, 1e-3f);

    // Moving the transform moves the rectangle (code positions many HUD parts this way).
    bar.transform().SetLocalPosition({5.0f, 700.0f, 0.0f});
    // Worked back from the transform: 700 lies 100 below the top edge at 800.
    EXPECT_NEAR(bar.anchoredPosition().y, -100.0f, 1e-3f);
}

TEST_F(UiTest, ScreenPointsMapToCanvasPointsOnOverlayAndCameraCanvases) {
    auto& overlay = MakeCanvas("Overlay");
    auto& rect = EnsureRectTransform(overlay.gameObject());
    Input::SetScreenSize({1080, 1920});
    overlay.UpdateLayout();
    glm::vec2 local;
    // An overlay canvas is mapped without a camera. The screen's top right corner divided by the
    // scale of 1.5 is (720, 1280), and taking off half the canvas gives (360, 640).
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(rect, {1080.0f, 1920.0f}, nullptr, local));
    EXPECT_NEAR(local.x, 360.0f, 1e-2f);
    EXPECT_NEAR(local.y, 640.0f, 1e-2f);

    Input::SetScreenSize({720, 1280});
    auto& eye = GameObject::Create("UICamera");
    auto& camera = eye.AddComponent<Camera>();
    camera.SetFieldOfView(60.0f);
    // Off the origin, so the mapping must follow the camera's place to come out right.
    eye.transform().SetPosition({50.0f, 0.0f, -20.0f});
    auto& hud = MakeCanvas("CameraCanvas");
    hud.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    hud.SetWorldCamera(&camera);
    hud.UpdateLayout();
    auto& hudRect = EnsureRectTransform(hud.gameObject());
    // The left edge is x = -360, and 960 pixels up is 960 - 640 = 320 above the centre.
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(hudRect, {0.0f, 960.0f}, &camera, local));
    EXPECT_NEAR(local.x, -360.0f, 1e-1f);
    EXPECT_NEAR(local.y, 320.0f, 1e-1f);
    // And back: a canvas point's world position is seen at that screen point.
    glm::vec2 screen = hud.WorldToScreenPoint(hudRect.transform().TransformPoint({-360.0f, 320.0f, 0.0f}));
    EXPECT_NEAR(screen.x, 0.0f, 1e-1f);
    EXPECT_NEAR(screen.y, 960.0f, 1e-1f);
}

TEST_F(UiTest, FilledImageShowsItsFractionFromTheChosenOrigin) {
    auto& canvas = MakeCanvas("HUD");
    auto& gauge = MakeImage("Gauge", canvas.transform(), {0.0f, 0.0f}, {250.0f, 20.0f});
    gauge.SetType(Image::Type::Filled);
    gauge.SetFillAmount(0.4f);
    const UIMesh& mesh = gauge.BuildMesh();
    ASSERT_EQ(mesh.QuadCount(), 1u);
    // 0.4 of 250 is 100 units, filled from the left edge at -125 to -25.
    EXPECT_NEAR(mesh.vertices[0].position.x, -125.0f, 1e-3f);
    EXPECT_NEAR(mesh.vertices[1].position.x, -25.0f, 1e-3f);

    gauge.SetFillOrigin(1);
    // Origin 1 fills from the right edge, so the same 100 units begin at 125 - 100 = 25.
    EXPECT_NEAR(gauge.BuildMesh().vertices[0].position.x, 25.0f, 1e-3f);
    gauge.SetFillAmount(0.0f);
    EXPECT_EQ(gauge.BuildMesh().QuadCount(), 0u);
    // Amounts above 1 are held at 1.
    gauge.SetFillAmount(3.0f);
    EXPECT_EQ(gauge.fillAmount(), 1.0f);
}

namespace {

// Moves every vertex right by one unit and keeps a copy: the shape of an outline effect.
class ShiftCopy final : public MeshEffect {
public:
    void ModifyMesh(UIMesh& mesh) override {
        // Taken before the loop, because the copies appended below would otherwise be visited too
        // and it would never end.
        std::size_t count = mesh.vertices.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copied before the shift, so the appended vertex keeps the old place and the one at i
            // moves.
            mesh.vertices.push_back(mesh.vertices[i]);
            mesh.vertices[i].position.x += 1.0f;
        }
    }
};

}  // namespace

TEST_F(UiTest, MeshEffectsEditTheMeshInOrderAndOnlyWhileEnabled) {
    auto& canvas = MakeCanvas("HUD");
    auto& image = MakeImage("Icon", canvas.transform(), {0.0f, 0.0f}, {10.0f, 10.0f});
    auto& effect = image.gameObject().AddComponent<ShiftCopy>();
    const UIMesh& mesh = image.BuildMesh();
    // Four vertices and their four copies. The left edge at -5 moved to -4, and its copy from
    // index 4 on stays at -5.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_NEAR(mesh.vertices[0].position.x, -4.0f, 1e-4f);
    EXPECT_NEAR(mesh.vertices[4].position.x, -5.0f, 1e-4f);
    EXPECT_EQ(mesh.vertices[4].texture, mesh.vertices[0].texture);
    effect.SetEnabled(false);
    // Back to four: a build starts from the plain quad, not from the mesh the effect had changed.
    EXPECT_EQ(image.BuildMesh().vertices.size(), 4u);
}
