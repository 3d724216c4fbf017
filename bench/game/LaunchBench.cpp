// launch_bench: whole-process launch figures of the game, as a player meets them.
//
//   launch_bench [runs]        (default 10; the game program is the one built beside it)
//
// For the headless run and the window (offscreen) each, on a fresh data folder with consent
// answered (so the boot scene's question is included), it measures from spawning the program:
//   first frame   the first frame drawn and shown (the debug line "First frame shown");
//   app ready     the start routine done (the debug line "App ready");
//   title input   the title taking touches: its fade-in done and its update running (the debug line
//                 "Setup complete:Title").
// Figures are medians with the fastest and slowest run.
#include "ProcessRun.h"

namespace {

constexpr const char* FIRST_FRAME = "First frame shown";
constexpr const char* APP_READY = "App ready";
constexpr const char* TITLE_INPUT = "Setup complete:Title";

void Measure(const char* name, const std::string& program, bool headless, int runs) {
    std::vector<std::string> environment{"ALSOFT_DRIVERS=null", "SDL_AUDIODRIVER=dummy"};
    if (!headless) environment.push_back("SDL_VIDEODRIVER=offscreen");
    bench::Figure firstFrame, appReady, titleInput;
    for (int run = 0; run < runs; ++run) {
        auto dir = bench::FreshDir("vellomir-launch-bench", run);
        std::vector<std::string> arguments{program, "--consent", "accept", "--log-level", "debug", "--data-dir",
                                           dir.string(), "--frames", "120"};
        if (headless) arguments.push_back("--headless");
        bench::ProcessTimes times = bench::RunProcess(arguments, environment, {FIRST_FRAME, APP_READY, TITLE_INPUT});
        auto marker = [&](const char* text) -> std::optional<double> {
            auto found = times.markers.find(text);
            return found == times.markers.end() ? std::nullopt : std::optional<double>(found->second);
        };
        firstFrame.Add(marker(FIRST_FRAME));
        appReady.Add(marker(APP_READY));
        titleInput.Add(marker(TITLE_INPUT));
        std::filesystem::remove_all(dir);
    }
    std::printf("%-9s first frame %s | app ready %s | title input %s\n", name, firstFrame.Text().c_str(),
                appReady.Text().c_str(), titleInput.Text().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::string program = VELLOMIR_PROGRAM;
    std::printf("launch_bench: %s, %d runs each\n", program.c_str(), runs);
    Measure("headless", program, true, runs);
    Measure("window", program, false, runs);
    return 0;
}
