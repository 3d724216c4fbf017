// Pictures drawn in pieces (a nine-slice panel, a tiled floor) at a window size that puts the
// pieces' edges between pixels: the software renderer's prepared copies must meet edge to edge.
// They once rounded each piece's size apart from its place and left a black line through every
// panel, a scaled border's width in from the right and bottom of a 708 × 1260 window.
#include "SdlFixture.h"

#include "engine/render/TiledQuad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

std::shared_ptr<Texture> White(int size) {
    return std::make_shared<Texture>(glm::ivec2(size), std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4, 255));
}

// The first pixels of a row or a column that are not white, as "x,y" for the failure message.
std::string Unpainted(const std::vector<std::uint8_t>& pixels, glm::ivec2 size, glm::ivec2 from, glm::ivec2 step) {
    std::string missed;
    int count = 0;
    for (glm::ivec2 at = from; at.x < size.x && at.y < size.y && count < 8; at += step)
        if (pixels[(static_cast<std::size_t>(at.y) * size.x + at.x) * 4] != 255) {
            missed += std::to_string(at.x) + "," + std::to_string(at.y) + " ";
            ++count;
        }
    return missed;
}

// Draws the frame twice (a prepared copy is made the second time it is asked for) and checks the
// middle row and column are painted from edge to edge.
void ExpectPaintedThrough(SdlBackend& backend, glm::ivec2 size) {
    std::vector<std::uint8_t> pixels = backend.CaptureFrame();
    pixels = backend.CaptureFrame();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size.x) * size.y * 4);
    for (glm::ivec2 line : {glm::ivec2(0, size.y / 2), glm::ivec2(size.x / 2, 0)}) {
        glm::ivec2 step = line.x == 0 ? glm::ivec2(1, 0) : glm::ivec2(0, 1);
        EXPECT_EQ(Unpainted(pixels, size, line, step), "") << "window " << size.x << "x" << size.y;
    }
}

constexpr glm::ivec2 ODD_WINDOWS[] = {{708, 1260}, {653, 1161}};

}  // namespace

TEST_F(SdlTest, NineSlicePanelsMeetWithoutASeamAtOddWindowSizes) {
    for (glm::ivec2 size : ODD_WINDOWS) {
        Start(size);
        // A 720 × 1280 canvas scaled to the window: the 40-unit border lands between pixels.
        auto& canvas = GameObject::Create("Canvas").AddComponent<Canvas>();
        auto& panel = GameObject::Create("Panel", &canvas.transform()).AddComponent<Image>();
        panel.rectTransform().Stretch();
        panel.SetSprite(std::make_shared<Sprite>("frame", White(128), glm::ivec4(0, 0, 128, 128), glm::ivec4(40)));
        panel.SetType(Image::Type::Sliced);
        ExpectPaintedThrough(*backend, size);
        EventSystem::Reset();
    }
}

TEST_F(SdlTest, TiledStagePicturesMeetWithoutASeamAtOddWindowSizes) {
    for (glm::ivec2 size : ODD_WINDOWS) {
        Start(size);
        StageCamera();
        auto& floor = Ghost({0.0f, 0.0f}, 30.0f);  // fills the view
        auto tiles = White(16);
        tiles->SetWrapMode(Texture::WrapMode::Repeat);
        floor.material().mainTexture = tiles;
        floor.material().mainTextureScale = glm::vec2(50.0f);  // tiles of a fractional width
        floor.material().lit = false;
        ExpectPaintedThrough(*backend, size);
    }
}
