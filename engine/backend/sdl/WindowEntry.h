// The window backend's two entry points, as the program finds them in the window library: a
// headless process never opens that library, so it never loads SDL, its picture codecs, fonts,
// sound and display libraries.
#pragma once

namespace engine {

class Backend;
struct SdlBackendOptions;

// The window for these options (the renderer by its command-line name); throws as SdlBackend does.
using OpenWindowFunction = Backend* (*)(const SdlBackendOptions& options, const char* renderer);
// Whether the window saved the screenshot it was asked for.
using ScreenshotSavedFunction = bool (*)(const Backend& backend);

inline constexpr const char* OPEN_WINDOW_SYMBOL = "vellomir_open_window";
inline constexpr const char* SCREENSHOT_SAVED_SYMBOL = "vellomir_window_screenshot_saved";

}  // namespace engine
