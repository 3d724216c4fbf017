/*
 * Encodes RGBA pixels as PNG without a temporary file. EncodePng wraps the caller's pixels in a
 * surface and has SDL2_image save it to a custom stream, whose callbacks append the bytes to the
 * result vector.
 */
#include "engine/backend/sdl/PngEncoder.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& out) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->hidden.unknown.data1 = &out;
    // Returns the number of objects written, not bytes, as SDL's write callback requires.
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size * count);
        return count;
    };
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    // The stream can only append, so a seek moves nothing and reports the end as the position.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Frees just the stream; the vector belongs to EncodePng.
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
    std::vector<std::uint8_t> png;
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4 || width <= 0 || height <= 0) return png;
    // The surface borrows the pixels instead of copying them, so `rgba` must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* stream = surface ? VectorWriter(png) : nullptr;
    // The 1 hands the stream over to be closed by the save.
    if (!stream || IMG_SavePNG_RW(surface, stream, 1) != 0) {
        Log::Error(std::string("Screen capture: cannot encode PNG: ") + SDL_GetError());
        // A failed save may have written part of a file already.
        png.clear();
    }
    if (surface) SDL_FreeSurface(surface);
    return png;
}

}  // namespace engine
