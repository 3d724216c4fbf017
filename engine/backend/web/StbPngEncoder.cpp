// The web build's PNG encoding: stb_image_write in place of SDL2_image.
#include <stb/stb_image_write.h>

#include "engine/backend/sdl/PngEncoder.h"
#include "engine/core/Log.h"

namespace engine {

std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
    std::vector<std::uint8_t> png;
    // The buffer must hold exactly four bytes a pixel: 2 by 3 needs 24. A mismatch returns empty
    // without a log line.
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4 || width <= 0 || height <= 0) return png;
    // stb takes a plain function pointer, so the lambda captures nothing and reaches png through
    // context.
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Screen capture: cannot encode PNG");
        // Empty is how the caller recognises failure.
        png.clear();
    }
    return png;
}

}  // namespace engine
