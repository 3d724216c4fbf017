#include "engine/backend/sdl/PictureFile.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

SDL_Texture* LoadPictureTexture(SDL_Renderer* renderer, const std::filesystem::path& file) {
    SDL_Texture* texture = IMG_LoadTexture(renderer, file.c_str());
    if (!texture) Log::Error("Texture: cannot read " + file.string() + ": " + IMG_GetError());
    return texture;
}

}  // namespace engine
