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

std::vector<std::uint8_t> LoadPicturePixels(const std::filesystem::path& file, glm::ivec2& size) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    std::vector<std::uint8_t> pixels;
    if (rgba) {
        size = {rgba->w, rgba->h};
        pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
        for (int y = 0; y < rgba->h; ++y)
            std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rgba->w * 4,
                        pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return pixels;
}

}  // namespace engine
