// The window library's entry points (see WindowEntry.h).
#include "engine/backend/sdl/WindowEntry.h"

#include "engine/backend/sdl/SdlBackend.h"

extern "C" engine::Backend* vellomir_open_window(const engine::SdlBackendOptions& options, const char* renderer) {
    engine::SdlBackendOptions chosen = options;
    chosen.renderer = engine::ParseRendererChoice(renderer).value_or(engine::RendererChoice::Auto);
    return new engine::SdlBackend(chosen);
}

extern "C" bool vellomir_window_screenshot_saved(const engine::Backend& backend) {
    const auto* window = dynamic_cast<const engine::SdlBackend*>(&backend);
    return window && window->IsScreenshotSaved();
}

// The program looks the two up by name: a change of type here must show as a build error.
namespace {
[[maybe_unused]] constexpr engine::OpenWindowFunction OPEN_WINDOW = &vellomir_open_window;
[[maybe_unused]] constexpr engine::ScreenshotSavedFunction SCREENSHOT_SAVED = &vellomir_window_screenshot_saved;
}  // namespace
