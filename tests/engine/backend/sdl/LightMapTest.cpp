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

namespace {

// A picture of two flat halves, left and right.
std::shared_ptr<Texture> Halves(Color32 left, Color32 right, int size = 8) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color32 c = x < size / 2 ? left : right;
            std::copy_n(&c[0], 4, &rgba[(static_cast<std::size_t>(y) * size + x) * 4]);
        }
    return std::make_shared<Texture>(glm::ivec2(size), rgba);
}

int Sum(glm::ivec4 p) { return p.r + p.g + p.b; }

}  // namespace

// The stage's floor as the game lights it: a grey directional light of 32/255 for the dark, and the
// spot's twin of the same grey at intensity 8 with a dress pattern and a warm rim.
TEST_F(SdlTest, TheLitPoolShowsTheFloorsColoursThroughThePatternEightTimesTheDark) {
    auto& camera = StageCamera();
    auto& floor = Ghost({0.0f, 0.0f}, 30.0f);
    floor.material().color = {200.0f / 255.0f, 160.0f / 255.0f, 120.0f / 255.0f, 1.0f};
    auto& dark = GameObject::Create("Dark").AddComponent<DirectionalLight>();
    dark.SetColor({32.0f / 255.0f, 32.0f / 255.0f, 32.0f / 255.0f, 1.0f});
    auto& spot = Spot({0.0f, 0.0f}, 30.0f);
    spot.SetColor({32.0f / 255.0f, 32.0f / 255.0f, 32.0f / 255.0f, 1.0f});
    spot.SetIntensity(8.0f);
    spot.SetRimColor({1.0f, 0.78f, 0.45f, 0.55f});
    spot.SetCookie(Halves({255, 190, 220, 255}, {190, 255, 255, 255}));  // pastel, as the dresses' patterns
    for (int frame = 0; frame < 3; ++frame) {  // the first draw, and the software renderer's prepared copies
        Capture();
        glm::ivec4 unlit = PixelAt(camera, {0.0f, 4.5f, 0.0f});
        glm::ivec4 left = PixelAt(camera, {-1.0f, 0.0f, 0.0f}), right = PixelAt(camera, {1.0f, 0.0f, 0.0f});
        EXPECT_GE(Sum(left), 8 * Sum(unlit)) << "frame " << frame;
        EXPECT_GE(Sum(right), 8 * Sum(unlit)) << "frame " << frame;
        EXPECT_GT(unlit.r, 15);  // dark, not black
        // The pattern's pink half reddens the floor, its cyan half greens it.
        EXPECT_GT((left.r - left.g) - (right.r - right.g), 40) << "frame " << frame;
    }
}

// A ghost in the moonlight is a dim but visible shape; one in the spot light shows its colours.
TEST_F(SdlTest, AGhostInTheLightShowsItsColoursAndOneOutsideIsDimButSeen) {
    auto& back = StageCamera();
    back.SetCullingMask(LayerToMask(9));
    back.SetDepth(-1.0f);
    auto& front = StageCamera();
    front.SetCullingMask(LayerToMask(10));
    front.SetClearFlags(Camera::ClearFlags::DepthOnly);
    Ghost({0.0f, 0.0f}, 30.0f, 9).material().color = {0.1f, 0.1f, 0.1f, 1.0f};  // a dark floor
    auto& moon = GameObject::Create("Moon").AddComponent<DirectionalLight>();
    moon.SetColor({0.26f, 0.29f, 0.42f, 1.0f});
    moon.SetCullingMask(LayerToMask(10));
    const Color pale{0.85f, 0.9f, 1.0f, 1.0f};
    Ghost({-2.2f, 0.0f}, 1.2f, 10).material().color = pale;
    Ghost({2.0f, 0.0f}, 1.2f, 10).material().color = pale;
    auto& spot = Spot({2.0f, 0.0f});
    spot.SetCullingMask(LayerToMask(10));
    spot.SetColor({1.0f, 0.945f, 0.784f, 1.0f});
    spot.SetIntensity(1.2f);
    for (int frame = 0; frame < 3; ++frame) {
        Capture();
        glm::ivec4 lit = PixelAt(front, {2.0f, 0.0f, 0.0f}), dim = PixelAt(front, {-2.2f, 0.0f, 0.0f});
        glm::ivec4 floor = PixelAt(front, {0.0f, 4.0f, 0.0f});
        EXPECT_GT(lit.r, 200) << "frame " << frame;
        EXPECT_GT(lit.b, 200) << "frame " << frame;
        EXPECT_GT(dim.b, 80) << "frame " << frame;   // seen in the moonlight
        EXPECT_LT(Sum(dim) * 2, Sum(lit)) << "frame " << frame;
        EXPECT_GT(Sum(dim), Sum(floor) * 2) << "frame " << frame;
    }
}

// The software renderer's prepared copies draw what the picture itself would: tint, mirroring.
TEST_F(SdlTest, AMirroredTintedPictureLooksTheSameFromItsPreparedCopy) {
    auto& camera = StageCamera();
    auto& ghost = Ghost({0.0f, 0.0f}, 4.0f);
    ghost.transform().SetLocalScale({-4.0f, 4.0f, 1.0f});  // facing right
    ghost.material().lit = false;
    ghost.material().color = {0.5f, 1.0f, 1.0f, 1.0f};
    ghost.material().mainTexture = Halves({255, 0, 0, 255}, {0, 0, 255, 255});
    for (int frame = 0; frame < 3; ++frame) {
        Capture();
        glm::ivec4 left = PixelAt(camera, {-1.0f, 0.0f, 0.0f}), right = PixelAt(camera, {1.0f, 0.0f, 0.0f});
        EXPECT_GT(left.b, 240) << "frame " << frame;
        EXPECT_LT(left.r, 10) << "frame " << frame;
        EXPECT_NEAR(right.r, 128, 3) << "frame " << frame;
        EXPECT_LT(right.b, 10) << "frame " << frame;
    }
}
