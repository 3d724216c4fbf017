#pragma once
// PictureFile: a picture file as an SDL texture. The desktop reads it with SDL2_image; the web
// build, which has no SDL2_image, with stb_image (backend/web/StbPictureFile.cpp).
#include <filesystem>

#include <SDL.h>

namespace engine {

// The texture, or nullptr (and a log line) when the file cannot be read.
SDL_Texture* LoadPictureTexture(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace engine
