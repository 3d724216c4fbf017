/*
 * Checks the size read from a PNG header, a texture's pixel access and revision counter, and the
 * cutting of a tiled quad into pieces. The PNG test goes through real files in the temp folder,
 * while the quad tests collect the pieces that the cutter hands to a callback.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TiledQuad.h"

using namespace engine;

namespace {

// Binary mode matters: the PNG signature holds line-end bytes that text mode may translate. The
// stream is a temporary, so the file is flushed and closed before the path is returned.
std::filesystem::path WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace

TEST(TextureTest, PngSizeComesFromTheHeaderAndJunkIsRefusedWithALogLine) {
    // Signature, then IHDR of 300 × 20 (the rest of the file is not needed for the size).
    auto png = WriteFile("vellomir_size.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                               0, 0, 0x01, 0x2C, 0, 0, 0, 20, 8, 6, 0, 0, 0});
    auto size = ReadPngSize(png);
    ASSERT_TRUE(size);
    // The width is stored high byte first: 0x01, 0x2C is 256 + 44 = 300.
    EXPECT_EQ(*size, glm::ivec2(300, 20));

    LogCapture log;
    auto junk = WriteFile("vellomir_junk.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    EXPECT_FALSE(ReadPngSize(junk));
    EXPECT_TRUE(log.Contains("not a readable PNG"));
}

TEST(TextureTest, PixelsAreCheckedAndChangesBumpTheRevision) {
    Texture texture({2, 1}, {255, 0, 0, 255, 0, 0, 255, 128});
    EXPECT_EQ(texture.GetPixel(1, 0), Color32(0, 0, 255, 128));
    // Reading outside the 2 x 1 picture gives transparent black instead of failing.
    EXPECT_EQ(texture.GetPixel(5, 5), Color32(0, 0, 0, 0));
    auto before = texture.revision();
    // An empty list drops the pixels, and that counts as a change too.
    texture.SetPixels({});
    EXPECT_GT(texture.revision(), before);
    EXPECT_FALSE(texture.HasPixels());
}

namespace {

// Cuts a 10 x 10 quad, corners running from top left clockwise, with the whole 256 x 256 picture
// on it.
std::vector<QuadPiece> Cut(glm::vec2 offset, glm::vec2 scale, Texture::WrapMode wrap) {
    std::array<glm::vec3, 4> corners{glm::vec3(0, 10, 0), glm::vec3(10, 10, 0), glm::vec3(10, 0, 0), glm::vec3(0, 0, 0)};
    std::vector<QuadPiece> pieces;
    CutTiledQuad(corners, {0, 0}, {1, 1}, offset, scale, wrap, {256, 256}, [&](const QuadPiece& p) { pieces.push_back(p); });
    return pieces;
}

}  // namespace

TEST(TiledQuadTest, CentredZoomOutUnderClampShowsThePictureSmallInTheMiddle) {
    // Tiling 5 centred (offset -2): the picture covers the middle fifth, edges repeat around it.
    auto pieces = Cut({-2.0f, -2.0f}, {5.0f, 5.0f}, Texture::WrapMode::Clamp);
    ASSERT_EQ(pieces.size(), 9u);
    // Index 4 is the centre of the 3 x 3 pieces. Along x the picture coordinate is 5t - 2, which
    // is 0 at t = 0.4 and 1 at t = 0.6, hence 4 to 6 on a quad 10 wide.
    const QuadPiece& middle = pieces[4];
    EXPECT_NEAR(middle.corners[0].x, 4.0f, 1e-4f);
    EXPECT_NEAR(middle.corners[1].x, 6.0f, 1e-4f);
    EXPECT_NEAR(middle.uvs[0].x, 0.0f, 1e-5f);
    EXPECT_NEAR(middle.uvs[2].x, 1.0f, 1e-5f);
    // An edge piece reads a sliver at the picture's edge: never a zero-width span, which the software
    // renderer draws untextured (white).
    EXPECT_NEAR(pieces[0].uvs[0].x, 0.0f, 1e-6f);
    EXPECT_GT(pieces[0].uvs[1].x, pieces[0].uvs[0].x);
    // The sliver may be at most one texel wide, 1/256 here.
    EXPECT_LE(pieces[0].uvs[1].x, 1.0f / 256.0f + 1e-6f);
    EXPECT_NEAR(pieces[8].uvs[1].x, 1.0f, 1e-6f);
    EXPECT_GE(pieces[8].uvs[0].x, 1.0f - 1.0f / 256.0f - 1e-6f);
}

TEST(TiledQuadTest, RepeatLaysWholeCopiesAndCapsTheirNumber) {
    EXPECT_EQ(Cut({0, 0}, {3, 2}, Texture::WrapMode::Repeat).size(), 6u);
    EXPECT_EQ(Cut({0, 0}, {1, 1}, Texture::WrapMode::Repeat).size(), 1u);
    // The piece count stays within MAX_TILES even when the tiling asks for 201 copies.
    EXPECT_LE(Cut({0, 0}, {201, 1}, Texture::WrapMode::Repeat).size(), static_cast<std::size_t>(MAX_TILES));
}
