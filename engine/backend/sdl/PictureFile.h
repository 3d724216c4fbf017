#pragma once
// PictureFile: a picture file as an SDL texture. The desktop reads it with SDL2_image; the web
// build, which has no SDL2_image, with stb_image (backend/web/StbPictureFile.cpp).
#include <cstdint>
#include <filesystem>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

namespace engine {

// The texture, or nullptr (and a log line) when the file cannot be read.
SDL_Texture* LoadPictureTexture(SDL_Renderer* renderer, const std::filesystem::path& file);
// The file's pixels as RGBA rows, its size in `size`; empty when the file cannot be read.
std::vector<std::uint8_t> LoadPicturePixels(const std::filesystem::path& file, glm::ivec2& size);
// The same for a picture in memory (a camera's JPEG frame); the desktop's only.
std::vector<std::uint8_t> DecodePicturePixels(const std::uint8_t* bytes, std::size_t count, glm::ivec2& size);

}  // namespace engine
