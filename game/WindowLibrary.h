// The window backend, opened from its own library only when a window is asked for.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackendOptions.h"
#include "engine/runtime/Backend.h"

namespace vellomir {

// The window; throws std::runtime_error saying what is missing when the library cannot be opened.
std::unique_ptr<engine::Backend> OpenWindow(const engine::SdlBackendOptions& options, const std::string& renderer);
// Whether a window opened here saved its screenshot (false for any other backend).
bool IsWindowScreenshotSaved(const engine::Backend& backend);

}  // namespace vellomir
