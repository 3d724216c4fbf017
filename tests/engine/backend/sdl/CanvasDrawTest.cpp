/*
 * Draws canvases, images and text through the SDL backend and checks the pixels that come out.
 * Each test builds its objects, calls Capture and then reads Pixel; a change to the scene needs
 * another Capture before it can be seen. The last test also takes pictures through PNG files in
 * both directions.
 */
#include "SdlFixture.h"

#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/PngEncoder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <fstream>

#include <SDL_image.h>

using namespace engine;

namespace {

Canvas& MakeCanvas(int order) {
    auto& canvas = GameObject::Create("Canvas").AddComponent<Canvas>();
    canvas.SetSortingOrder(order);
    return canvas;
}

// The anchors are set after Stretch so that the caller's fractions decide the area: {0, 0} to
// {0.5, 1} covers the left half of the canvas.
Image& Panel(Canvas& canvas, Color color, glm::vec2 anchorMin, glm::vec2 anchorMax) {
    auto& image = GameObject::Create("Panel", &canvas.transform()).AddComponent<Image>();
    image.rectTransform().Stretch();
    image.rectTransform().SetAnchors(anchorMin, anchorMax);
    image.SetColor(color);
    return image;
}

}  // namespace

TEST_F(SdlTest, CanvasesDrawOverTheStageUnlitAndInSortOrder) {
    StageCamera();
    Ghost({0.0f, 0.0f}, 30.0f);  // fills the view, unlit by any light: black
    auto& top = MakeCanvas(2);
    auto& bottom = MakeCanvas(1);  // made later, still drawn below
    // Green fills the screen and blue only its left half, so the quarter point tests the order and
    // the three-quarter point shows that the lower canvas was drawn at all.
    Panel(bottom, {0, 1, 0, 1}, {0, 0}, {1, 1});
    Panel(top, {0, 0, 1, 1}, {0, 0}, {0.5f, 1});
    Capture();
    EXPECT_EQ(Pixel(WIDTH / 4, HEIGHT / 2), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(Pixel(WIDTH * 3 / 4, HEIGHT / 2), glm::ivec4(0, 255, 0, 255));

    bottom.SetEnabled(false);  // a disabled canvas draws nothing
    Capture();
    EXPECT_EQ(Pixel(WIDTH * 3 / 4, HEIGHT / 2), glm::ivec4(0, 0, 0, 255));
}

TEST_F(SdlTest, HalfTransparentUiBlendsAndGaugesFill) {
    auto& canvas = MakeCanvas(0);
    Panel(canvas, {1, 1, 1, 1}, {0, 0}, {1, 1});
    auto& veil = Panel(canvas, {0, 0, 0, 0.5f}, {0, 0}, {1, 1});
    veil.SetType(Image::Type::Filled);
    // Half filled, the veil covers the left side only. Black at alpha 0.5 over white gives 255 ×
    // 0.5, about 128, at the quarter point, while the three-quarter point stays 255.
    veil.SetFillAmount(0.5f);
    Capture();
    EXPECT_NEAR(Pixel(WIDTH / 4, HEIGHT / 2).r, 128, 2);
    EXPECT_EQ(Pixel(WIDTH * 3 / 4, HEIGHT / 2).r, 255);
}

TEST_F(SdlTest, AClampedPictureZoomedOutRepeatsItsEdgeAroundIt) {
    // The end effect's case: a picture whose edge is dark and middle clear, tiled 201 times centred,
    // must cover the screen with its edge colour (not flash white), over a white panel.
    auto& canvas = MakeCanvas(0);
    Panel(canvas, {1, 1, 1, 1}, {0, 0}, {1, 1});
    std::vector<std::uint8_t> rgba(64 * 64 * 4, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool edge = x < 8 || y < 8 || x >= 56 || y >= 56;
            std::uint8_t* p = &rgba[static_cast<std::size_t>(y * 64 + x) * 4];
            // The colour is the same in every pixel and only alpha differs, so filtering between
            // border and middle cannot bring in another colour.
            p[0] = 20, p[1] = 10, p[2] = 40, p[3] = edge ? 255 : 0;
        }
    auto& veil = GameObject::Create("Veil", &canvas.transform()).AddComponent<RawImage>();
    veil.rectTransform().Stretch();
    veil.SetTexture(std::make_shared<Texture>(glm::ivec2(64, 64), rgba));
    // Across the screen the texture coordinate runs from -100 to 101. Only the middle 1/201 of
    // each axis falls within 0 to 1 and shows the picture itself; everything else is clamped to
    // its opaque edge.
    veil.material().mainTextureScale = glm::vec2(201.0f);
    veil.material().mainTextureOffset = glm::vec2(-100.0f);
    Capture();
    for (glm::ivec2 at : {glm::ivec2(2, 2), glm::ivec2(WIDTH - 3, 2), glm::ivec2(2, HEIGHT - 3), glm::ivec2(WIDTH - 3, HEIGHT - 3)})
        EXPECT_EQ(Pixel(at.x, at.y), glm::ivec4(20, 10, 40, 255)) << at.x << "," << at.y;
}

TEST_F(SdlTest, AJapaneseStringRendersAndIsRasterisedOnce) {
    auto& canvas = MakeCanvas(0);
    auto& text = GameObject::Create("Label", &canvas.transform()).AddComponent<Text>();
    text.rectTransform().SetSizeDelta({700, 200});
    text.SetFontSize(96);
    text.SetAlignment(Text::Alignment::MiddleCenter);
    text.SetText("ゴーストを倒せ");
    Capture();
    int lit = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) lit += Pixel(x, y).r > 128;
    // The lower bound catches text that did not draw, the upper one a label drawn as a solid
    // block.
    EXPECT_GT(lit, 100);
    EXPECT_LT(lit, WIDTH * HEIGHT / 4);

    auto first = TextRasterizer::Current().Rasterize(text.Font(), text.text());
    Capture();
    // Another frame has been drawn since the first lookup, and the same font and string must still
    // give an equal result.
    EXPECT_EQ(TextRasterizer::Current().Rasterize(text.Font(), text.text()), first);
    EXPECT_GT(TextRasterizer::Current().Measure(text.Font(), "ゴ").x, 0.0f);
}

TEST_F(SdlTest, PicturesComeFromFilesAndCapturesArePng) {
    // A 2 × 1 picture, red then green, written as PNG and drawn back stretched over the screen.
    std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 255};
    auto png = EncodePng(rgba, 2, 1);
    ASSERT_GT(png.size(), 8u);
    auto file = dataDir / "two.png";
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before ReadPngSize opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    auto size = ReadPngSize(file);
    ASSERT_TRUE(size);
    auto& canvas = MakeCanvas(0);
    auto& image = Panel(canvas, colors::WHITE, {0, 0}, {1, 1});
    auto atlas = std::make_shared<Sprite>("two", Texture::FromFile(file, *size), glm::ivec4(0, 0, 2, 1));
    image.SetSprite(atlas);
    Capture();
    // Sampled near the sides, because stretching two pixels over the screen may blend red into
    // green around the middle.
    EXPECT_GT(Pixel(10, HEIGHT / 2).r, 200);
    EXPECT_GT(Pixel(WIDTH - 10, HEIGHT / 2).g, 200);

    auto screenshot = backend->CapturePng();
    // SDL reads the bytes in place, so screenshot must outlive the decoding. The final 1 makes
    // SDL_image close the stream, even when loading fails.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(screenshot.data(), static_cast<int>(screenshot.size())), 1);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->w, WIDTH);
    EXPECT_EQ(decoded->h, HEIGHT);
    SDL_FreeSurface(decoded);
}
