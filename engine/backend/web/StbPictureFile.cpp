// The web build's picture files: stb_image in place of SDL2_image.
#include <stb/stb_image.h>

#include "engine/backend/sdl/PictureFile.h"
#include "engine/core/Log.h"

namespace engine {

// Returns a texture the caller must destroy, or null after logging the reason.
SDL_Texture* LoadPictureTexture(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb_image deliver four bytes a pixel whatever the file holds; channels
    // only receives the file's own count.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Error("Texture: cannot read " + file.string() + ": " + stbi_failure_reason());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // The last argument is the length of a row in bytes: 400 for a width of 100.
    if (texture) SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    else Log::Error("Texture: cannot create a texture for " + file.string() + ": " + SDL_GetError());
    stbi_image_free(pixels);
    return texture;
}

// An unreadable file gives an empty vector, leaves size as it was and, unlike LoadPictureTexture,
// logs nothing.
std::vector<std::uint8_t> LoadPicturePixels(const std::filesystem::path& file, glm::ivec2& size) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) return {};
    size = {width, height};
    std::vector<std::uint8_t> copy(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return copy;
}

}  // namespace engine
