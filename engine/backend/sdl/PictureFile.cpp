/*
 * Loads pictures through SDL2_image, either straight into a texture or as tightly packed RGBA
 * bytes. The two pixel loaders differ in how they get a surface; TakePixels then converts, copies
 * and frees it. A failed load reaches it as a null surface and comes out as an empty vector, with
 * `size` left untouched.
 */
#include "engine/backend/sdl/PictureFile.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

SDL_Texture* LoadPictureTexture(SDL_Renderer* renderer, const std::filesystem::path& file) {
    SDL_Texture* texture = IMG_LoadTexture(renderer, file.c_str());
    if (!texture) Log::Error("Texture: cannot read " + file.string() + ": " + IMG_GetError());
    return texture;
}

namespace {

// The surface's pixels as RGBA rows; frees the surface.
std::vector<std::uint8_t> TakePixels(SDL_Surface* loaded, glm::ivec2& size) {
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    std::vector<std::uint8_t> pixels;
    if (rgba) {
        size = {rgba->w, rgba->h};
        pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
        // Copied row by row because a surface's pitch may exceed width * 4, while the result has
        // no padding.
        for (int y = 0; y < rgba->h; ++y)
            std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rgba->w * 4,
                        pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return pixels;
}

}  // namespace

std::vector<std::uint8_t> LoadPicturePixels(const std::filesystem::path& file, glm::ivec2& size) {
    return TakePixels(IMG_Load(file.c_str()), size);
}

std::vector<std::uint8_t> DecodePicturePixels(const std::uint8_t* bytes, std::size_t count, glm::ivec2& size) {
    SDL_RWops* memory = SDL_RWFromConstMem(bytes, static_cast<int>(count));
    // The 1 makes SDL_image close the stream, also when decoding fails.
    return TakePixels(memory ? IMG_Load_RW(memory, 1) : nullptr, size);
}

}  // namespace engine
