// vellomir in a browser page: the page's address gives the command line (index.html), the data
// folder is IndexedDB at /data, and the browser runs the frames. A bot session (--autoplay) runs
// on the fixed 1/60 s clock, as headless sessions do, so a seed replays the desktop's game.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <emscripten.h>

#include "engine/backend/web/DataFolder.h"
#include "engine/backend/web/WebBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "game/app/CommandLine.h"
#include "game/bot/PlaySession.h"
#include "game/data/StartupFault.h"
#include "game/inspect/StateDumpFile.h"
#include "game/scenes/GameRegistration.h"

namespace {

constexpr const char* DATA_FOLDER = "/data";
// A bot session shows one frame in eight: the browser draws far slower than the game plays.
constexpr int BOT_FRAMES_PER_TICK = 8;

// Everything one page's game owns; it lives until the page goes.
struct WebGame {
    vellomir::CommandLine options;
    std::unique_ptr<engine::WebBackend> backend;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<vellomir::PlaySession> session;
    std::optional<vellomir::StateDumpFile> dumps;
};
WebGame* s_game = nullptr;

EM_JS(void, TellPage, (const char* event, int status), {
    const handler = Module[UTF8ToString(event)];
    if (handler) handler(status);
});

void End(int status) {
    // The session and the runtime go first: their last flush reaches IndexedDB.
    s_game->session.reset();
    s_game->runtime.reset();
    TellPage("vellomirEnded", status);
}

void Start(bool) {
    const vellomir::CommandLine& options = s_game->options;
    engine::WebBackendOptions web;
    web.fixedClock = options.autoplay;
    web.framesPerTick = options.autoplay ? BOT_FRAMES_PER_TICK : 1;
    web.dialogAnswer = options.consent;  // the bot presses its own answer (PlaySession::UseBot)
    try {
        s_game->backend = std::make_unique<engine::WebBackend>(web);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "vellomir: %s\n", error.what());
        return TellPage("vellomirEnded", 1);
    }
    s_game->runtime = std::make_unique<engine::Runtime>(*s_game->backend, engine::RuntimeConfig{DATA_FOLDER, options.seed});
    vellomir::RegisterGame();
    vellomir::LoadFirstScene();
    TellPage("vellomirStarted", 0);
    if (options.autoplay || options.runs || options.reportFile) {
        s_game->session = std::make_unique<vellomir::PlaySession>([] { return s_game->runtime->Frame(); }, s_game->options);
        if (options.autoplay) s_game->session->UseBot(*s_game->backend);
        if (options.dumpStateFile) {
            s_game->dumps.emplace(*options.dumpStateFile, options.atFrames);
            s_game->session->AfterEachFrame([](std::uint64_t frame) { s_game->dumps->AfterFrame(frame); });
        }
        s_game->backend->RunMainLoop([] { return s_game->session->Step(); }, [] {
            int status = s_game->session->Finish();
            if (s_game->dumps && s_game->dumps->Finish(s_game->session->frames()) != 0) status = 1;
            End(vellomir::StartupFault::IsRaised() ? 1 : status);
        });
        return;
    }
    s_game->backend->RunMainLoop([] { return s_game->runtime->Frame(); }, [] { End(vellomir::StartupFault::IsRaised() ? 1 : 0); });
}

bool InDataFolder(const std::filesystem::path& file) {
    const std::filesystem::path inside = (std::filesystem::path("/") / file).lexically_normal().lexically_relative(DATA_FOLDER);
    return !inside.empty() && *inside.begin() != "..";
}

}  // namespace

// The frames run so far (the browser test measures frame times with it).
extern "C" EMSCRIPTEN_KEEPALIVE int vellomir_frame_count() { return static_cast<int>(engine::Time::frameCount()); }

int main(int argc, char** argv) {
    vellomir::ParsedCommandLine parsed = vellomir::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vellomir: %s\n", parsed.error.c_str());
        TellPage("vellomirEnded", 2);
        return 2;
    }
    // The address names these files: they never go over the player's data.
    for (const auto& file : {parsed.options.reportFile, parsed.options.dumpStateFile})
        if (file && InDataFolder(*file)) {
            std::fprintf(stderr, "vellomir: %s is in the data folder %s; write reports and dumps elsewhere\n", file->c_str(), DATA_FOLDER);
            TellPage("vellomirEnded", 2);
            return 2;
        }
    engine::Log::SetLevel(parsed.options.logLevel);
    s_game = new WebGame{parsed.options, nullptr, nullptr, nullptr, std::nullopt};
    // The settings store opens only once IndexedDB has handed back what the last visit stored.
    engine::DataFolder::Mount(DATA_FOLDER, Start);
    return 0;
}
