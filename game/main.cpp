// vellomir: command line, backend choice, run.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "game/app/CommandLine.h"
#include "game/scenes/GameRegistration.h"

namespace {

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vellomir";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/vellomir";
    return std::filesystem::temp_directory_path() / "vellomir";
}

}  // namespace

int main(int argc, char** argv) {
    vellomir::ParsedCommandLine parsed = vellomir::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vellomir: %s\n", parsed.error.c_str());
        return 2;
    }
    const vellomir::CommandLine& options = parsed.options;
    if (options.showHelp) {
        std::fputs(vellomir::CommandLineHelp().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("vellomir %s\n", engine::Platform::Version().c_str());
        return 0;
    }
    engine::Log::SetLevel(options.logLevel);

    engine::HeadlessBackend backend;
    if (options.consent) backend.headlessPlatform().dialogAnswer = *options.consent;
    engine::Runtime runtime(backend, {options.dataDir.value_or(DefaultDataDir()), options.seed});
    vellomir::RegisterGame();
    vellomir::LoadFirstScene();
    runtime.Run(options.frames);
    return 0;
}
