// The uncompressed PNG of backends without an image library reads back as the same pixels, also
// past one stored block (65535 bytes); SDL2_image's compressed form of the same picture too.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/backend/sdl/PngEncoder.h"
#include "engine/platform/PngWriter.h"

namespace {

std::vector<std::uint8_t> Decode(const std::vector<std::uint8_t>& png, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width * 4, static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_FreeSurface(rgba);
    return pixels;
}

TEST(PngWriter, StoredAndCompressedPicturesReadBackAsTheirPixels) {
    constexpr int WIDTH = 130, HEIGHT = 140;  // 72,940 bytes of rows: two stored blocks
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(WIDTH) * HEIGHT * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>((i * 7 + i / 13) & 0xFF);
    for (const auto& png : {engine::WriteStoredPng(rgba, WIDTH, HEIGHT), engine::EncodePng(rgba, WIDTH, HEIGHT)}) {
        int width = 0, height = 0;
        EXPECT_EQ(Decode(png, width, height), rgba) << IMG_GetError();
        EXPECT_EQ(width, WIDTH);
        EXPECT_EQ(height, HEIGHT);
    }
    EXPECT_TRUE(engine::WriteStoredPng(rgba, WIDTH + 1, HEIGHT).empty());
}

}  // namespace
