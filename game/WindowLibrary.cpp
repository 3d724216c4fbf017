// The window library is looked for beside the program (a build) and where the package installs it.
#include "game/WindowLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/WindowEntry.h"

namespace vellomir {
namespace {

// The bare file name, joined to each folder that OpenLibrary tries and quoted in its error.
constexpr const char* LIBRARY_NAME = "libvellomir_window.so";

// Kept open for the whole process: the backend's code lives there.
void* OpenLibrary() {
    // The search runs at the first call and its handle is reused after that. If it throws, the
    // static stays unset and the next call searches again.
    static void* const library = [] {
        std::error_code error;
        std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        std::string problems;
        for (const std::filesystem::path& folder : {program.parent_path(), program.parent_path() / VELLOMIR_WINDOW_FROM_BINARY}) {
            std::filesystem::path file = (folder / LIBRARY_NAME).lexically_normal();
            // A file that is absent is skipped without a note, so problems names only libraries
            // that exist but would not load.
            if (!std::filesystem::exists(file, error)) continue;
            // RTLD_NOW resolves the library's functions here, so a missing one fails with a
            // message now and not in the middle of play.
            if (void* opened = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return opened;
            problems += std::string(" (") + dlerror() + ")";
        }
        if (problems.empty()) problems = " (not found beside " + program.string() + ")";
        throw std::runtime_error(std::string("cannot open the window library ") + LIBRARY_NAME + problems +
                                 "; --headless plays without it");
    }();
    return library;
}

template <typename Function>
Function Entry(const char* name) {
    // The cast below cannot check the signature: Function must match what the library really
    // exports under name.
    void* entry = dlsym(OpenLibrary(), name);
    if (!entry) throw std::runtime_error(std::string("the window library has no ") + name + "; reinstall the game");
    return reinterpret_cast<Function>(entry);
}

}  // namespace

std::unique_ptr<engine::Backend> OpenWindow(const engine::SdlBackendOptions& options, const std::string& renderer) {
    return std::unique_ptr<engine::Backend>(Entry<engine::OpenWindowFunction>(engine::OPEN_WINDOW_SYMBOL)(options, renderer.c_str()));
}

bool IsWindowScreenshotSaved(const engine::Backend& backend) {
    // This too goes through OpenLibrary, so it can throw when the library was not opened before.
    return Entry<engine::ScreenshotSavedFunction>(engine::SCREENSHOT_SAVED_SYMBOL)(backend);
}

}  // namespace vellomir
