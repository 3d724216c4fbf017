/*
 * Converts a canvas to bytes in a temporary SDL surface and lets SDL_image save it as a PNG.
 * Failure to make the surface or to save it is reported and returned as false.
 */
#include "tools/assetgen/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>

namespace assetgen {

namespace {

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

bool WritePng(const Canvas& canvas, const std::filesystem::path& file) {
    // RGBA32 means the byte order R, G, B, A in memory on any platform, which the offsets 0 to 3
    // below rely on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        std::cerr << "assetgen: cannot make a " << canvas.Width() << "x" << canvas.Height() << " surface: " << SDL_GetError() << "\n";
        return false;
    }
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows are pitch bytes apart, which can be more than width times 4.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color c = canvas.Straight(x, y);
            // Fully transparent pixels are written black so identical pictures give identical bytes.
            const bool clear = ToByte(c.a) == 0;
            row[x * 4 + 0] = clear ? 0 : ToByte(c.r);
            row[x * 4 + 1] = clear ? 0 : ToByte(c.g);
            row[x * 4 + 2] = clear ? 0 : ToByte(c.b);
            row[x * 4 + 3] = ToByte(c.a);
        }
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) std::cerr << "assetgen: cannot write " << file.string() << ": " << IMG_GetError() << "\n";
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace assetgen
