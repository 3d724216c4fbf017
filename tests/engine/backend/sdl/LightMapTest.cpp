#include "SdlFixture.h"

#include "engine/render/Layers.h"

using namespace engine;

TEST_F(SdlTest, AGhostIsSeenOnlyWhereTheSpotLightFalls) {
    auto& camera = StageCamera();
    Ghost({-3.0f, 0.0f}, 2.0f);
    Ghost({3.0f, 0.0f}, 2.0f);
    Spot({3.0f, 0.0f});
    Capture();
    EXPECT_GT(PixelAt(camera, {3.0f, 0.0f, 0.0f}).r, 200);   // in the light
    EXPECT_LT(PixelAt(camera, {-3.0f, 0.0f, 0.0f}).r, 10);   // outside it
    // A ghost half in the light is lit only on that half.
    Ghost({0.0f, 4.0f}, 5.0f);
    Spot({1.5f, 4.0f}, 10.0f);
    Capture();
    EXPECT_GT(PixelAt(camera, {1.5f, 4.0f, 0.0f}).r, 200);
    EXPECT_LT(PixelAt(camera, {-1.5f, 4.0f, 0.0f}).r, 10);
}

TEST_F(SdlTest, AmbientFromDirectionalLightsAndCullingMasksChooseWhatIsLit) {
    auto& camera = StageCamera();
    Ghost({-3.0f, 0.0f}, 2.0f, 0);
    Ghost({3.0f, 0.0f}, 2.0f, 9);
    auto& sun = GameObject::Create("Sun").AddComponent<DirectionalLight>();
    sun.SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    sun.SetCullingMask(LayerToMask(0));
    Capture();
    EXPECT_NEAR(PixelAt(camera, {-3.0f, 0.0f, 0.0f}).g, 128, 3);
    EXPECT_LT(PixelAt(camera, {3.0f, 0.0f, 0.0f}).g, 10);  // layer 9 is not in the light's mask

    sun.SetCullingMask(LayerToMask(0) | LayerToMask(9));
    Capture();
    EXPECT_NEAR(PixelAt(camera, {3.0f, 0.0f, 0.0f}).g, 128, 3);

    sun.gameObject().SetActive(false);
    Capture();
    EXPECT_LT(PixelAt(camera, {-3.0f, 0.0f, 0.0f}).g, 10);
}

TEST_F(SdlTest, TheCookiePatternShapesTheLight) {
    auto& camera = StageCamera();
    Ghost({0.0f, 0.0f}, 20.0f);
    auto& spot = Spot({0.0f, 0.0f}, 60.0f);
    // A pattern lit on its left half only.
    std::vector<std::uint8_t> rgba(8 * 8 * 4, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 4; ++c) rgba[(y * 8 + x) * 4 + c] = 255;
    spot.SetCookie(std::make_shared<Texture>(glm::ivec2(8, 8), rgba));
    Capture();
    EXPECT_GT(PixelAt(camera, {-2.0f, 0.0f, 0.0f}).r, 200);
    EXPECT_LT(PixelAt(camera, {2.0f, 0.0f, 0.0f}).r, 10);
}

TEST_F(SdlTest, UnlitSurfacesShowAsPaintedAndColoursTintThePicture) {
    auto& camera = StageCamera();
    auto& background = Ghost({0.0f, 0.0f}, 20.0f);
    background.SetSortingOrder(-1);
    background.material().lit = false;
    background.material().color = {0.0f, 0.0f, 1.0f, 1.0f};
    auto& ghost = Ghost({0.0f, 0.0f}, 2.0f);
    ghost.material().color = {1.0f, 0.0f, 0.0f, 1.0f};
    Spot({0.0f, 0.0f});
    Capture();
    glm::ivec4 behind = PixelAt(camera, {-2.5f, 4.0f, 0.0f});
    EXPECT_GT(behind.b, 250);
    EXPECT_LT(behind.r, 5);
    glm::ivec4 lit = PixelAt(camera, {0.0f, 0.0f, 0.0f});
    EXPECT_GT(lit.r, 200);
    EXPECT_LT(lit.b, 10);
}

TEST_F(SdlTest, ALaterCameraDrawsOverAnEarlierOneWithItsOwnLights) {
    auto& back = StageCamera();
    back.SetCullingMask(LayerToMask(9));
    back.SetDepth(-1.0f);
    auto& front = StageCamera();
    front.SetCullingMask(LayerToMask(0));
    front.SetClearFlags(Camera::ClearFlags::DepthOnly);
    Ghost({0.0f, 0.0f}, 20.0f, 9).SetSortingOrder(-1);  // the background, lit evenly
    auto& sun = GameObject::Create("BgSun").AddComponent<DirectionalLight>();
    sun.SetCullingMask(LayerToMask(9));
    Ghost({-3.0f, 0.0f}, 2.0f, 0).material().color = {1.0f, 0.0f, 0.0f, 1.0f};  // a ghost in the dark
    Ghost({3.0f, 0.0f}, 2.0f, 0).material().color = {1.0f, 0.0f, 0.0f, 1.0f};   // a lit ghost
    Spot({3.0f, 0.0f}).SetCullingMask(LayerToMask(0));
    Capture();
    glm::ivec4 background = PixelAt(front, {0.0f, 4.0f, 0.0f});
    EXPECT_GT(background.g, 250);  // the front camera's darkness does not cover the background
    glm::ivec4 darkGhost = PixelAt(front, {-3.0f, 0.0f, 0.0f});
    EXPECT_LT(darkGhost.r, 10);
    EXPECT_LT(darkGhost.g, 10);
    glm::ivec4 litGhost = PixelAt(front, {3.0f, 0.0f, 0.0f});
    EXPECT_GT(litGhost.r, 200);
    EXPECT_LT(litGhost.g, 10);
}
