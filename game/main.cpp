// vellomir: command line, backend choice, run.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#if VELLOMIR_HAS_WINDOW
#include "game/WindowLibrary.h"
#endif
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/replay/RecordingBackend.h"
#include "engine/runtime/Runtime.h"
#include "game/app/CommandLine.h"
#include "game/audit/ResourceAudit.h"
#include "game/bot/PlaySession.h"
#include "game/bot/ReplaySession.h"
#include "game/data/StartupFault.h"
#include "game/scenes/GameRegistration.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/AnalyticsStats.h"
#include "game/services/HouseAdService.h"
#include "game/stage/StageManager.h"

namespace {

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vellomir";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/vellomir";
    return std::filesystem::temp_directory_path() / "vellomir";
}

// The window unless --headless; a screenshot without a display is drawn offscreen.
std::unique_ptr<engine::Backend> MakeBackend(const vellomir::CommandLine& options) {
#if VELLOMIR_HAS_WINDOW
    if (!options.headless) {
        engine::SdlBackendOptions window;
        window.fullscreen = options.fullscreen;
        window.dialogAnswer = options.consent;  // the bot presses its own answer (PlaySession::UseBot)
        window.screenshotFile = options.screenshotFile.value_or("");
        window.screenshotFrame = options.screenshotFrame.value_or(0);
        window.offscreen = options.screenshotFile && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
        return vellomir::OpenWindow(window, options.renderer);
    }
#endif
    auto headless = std::make_unique<engine::HeadlessBackend>();
    if (options.consent) headless->headlessPlatform().dialogAnswer = *options.consent;
    return headless;
}

// --stats: the summary of the analytics log the game keeps in the data folder.
int PrintStats(const std::filesystem::path& dataDir) {
    engine::Platform::SetDataPath(dataDir);
    std::printf("Analytics log: %s\n", (dataDir / vellomir::AnalyticsLog::FILE_NAME).c_str());
    std::fputs(vellomir::AnalyticsStats::Of(vellomir::AnalyticsLog::ReadLines()).Format().c_str(), stdout);
    return 0;
}

bool IsScreenshotSaved(const vellomir::CommandLine& options, engine::Backend& backend) {
    if (!options.screenshotFile) return true;
#if VELLOMIR_HAS_WINDOW
    if (options.headless) return false;
    return vellomir::IsWindowScreenshotSaved(backend);
#else
    return false;
#endif
}

// Headless nobody sees the notice on screen: a session whose last saves never reached the disk
// ends with a fault and one line.
int SaveStatus(const vellomir::CommandLine& options, int status) {
    engine::SettingsStore& store = engine::Runtime::Settings();
    store.Flush();
    if (status != 0 || !options.headless || store.FailedSaves() == 0 || store.SaveProblem().empty()) return status;
    std::fprintf(stderr, "vellomir: progress could not be saved: %s\n", store.SaveProblem().c_str());
    return 1;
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
    if (options.startStage) vellomir::StageManager::s_startStageNo = *options.startStage;
    // Headless nobody can close an advertisement card: the service answers at once (a reward unless told).
    if (options.ads || options.headless)
        vellomir::HouseAdService::SetAnswer(vellomir::HouseAdService::ParseAnswer(options.ads.value_or("reward")));
    if (options.checkResources) return vellomir::RunResourceAudit(options);
    if (options.stats) return PrintStats(options.dataDir.value_or(DefaultDataDir()));

    std::unique_ptr<engine::Backend> backend;
    try {
        backend = MakeBackend(options);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "vellomir: %s\n", error.what());
        return 1;
    }
    // A bot session never plays in the player's own folder.
    std::optional<engine::TemporaryFolder> botFolder;
    if (options.autoplay && !options.dataDir) {
        botFolder.emplace("vellomir-bot");
        if (botFolder->path().empty()) return 1;  // logged; there is no safe folder to play in
        engine::Log::Info("Bot: playing in a fresh folder, " + botFolder->path().string() + ", removed at exit (--data-dir keeps one)");
    }
    auto startGame = [] {
        vellomir::RegisterGame();
        vellomir::LoadFirstScene();
    };
    if (options.replayFile) return vellomir::RunReplay(*backend, options, startGame);
    // The window keeps the session's input for F12; --record keeps it for the file.
    std::optional<engine::RecordingBackend> recorder;
    if (options.recordFile || !options.headless) recorder.emplace(*backend, options.seed);
    engine::Runtime runtime(recorder ? *recorder : *backend,
                            {botFolder ? botFolder->path() : options.dataDir.value_or(DefaultDataDir()), options.seed});
    if (options.frameStatsFile && !runtime.frameStats().Open(*options.frameStatsFile)) return 1;
    if (recorder) vellomir::StartRecording(*recorder, options);
    startGame();
    int status = 0;
    if (options.autoplay || options.runs || options.reportFile || options.dumpStateFile) {
        status = vellomir::RunPlaySession(runtime, *backend, options);
    } else {
        // A screenshot run ends with its frame unless told to run longer.
        runtime.Run(options.frames ? options.frames : options.screenshotFrame);
        // A start-up fault has written its one line to standard error already, through the log.
        if (vellomir::StartupFault::IsRaised()) {
            status = 1;
        } else if (!IsScreenshotSaved(options, *backend)) {
            std::fprintf(stderr, "vellomir: the screenshot %s was not written\n", options.screenshotFile->c_str());
            status = 1;
        }
    }
    if (options.recordFile && !recorder->Save(*options.recordFile)) {
        std::fprintf(stderr, "vellomir: cannot write the recording %s\n", options.recordFile->string().c_str());
        status = 1;
    }
    return SaveStatus(options, status);
}
