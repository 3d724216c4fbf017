#pragma once
// SdlBackendOptions: how the window starts. Apart from SdlBackend.h so the program can fill them in
// without SDL's headers (it opens the window from its own library, WindowEntry.h).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/backend/sdl/RendererChoice.h"

namespace engine {

struct SdlBackendOptions {
    bool offscreen = false;             // hidden window, software renderer, silent sound, fixed clock
    bool fullscreen = false;
    RendererChoice renderer = RendererChoice::Auto;  // with a display (offscreen is always software)
    std::string renderDriver;           // an SDL render driver by name ("opengl"), tried first, even offscreen
    glm::ivec2 windowSize{0, 0};        // 0: fit the monitor (offscreen: 720 × 1280)
    std::string fontFamily;             // empty: $VELLOMIR_FONT, else WenQuanYi Micro Hei
    std::optional<bool> dialogAnswer;   // answers dialogs without showing them
    std::filesystem::path screenshotFile;  // with screenshotFrame: that frame is saved as PNG
    std::uint64_t screenshotFrame = 0;
};

}  // namespace engine
