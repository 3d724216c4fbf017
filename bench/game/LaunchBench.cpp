// launch_bench: whole-process launch figures of the game, as a player meets them.
//
//   launch_bench [runs]        (default 10; the game program is the one built beside it)
//
// For the headless run and the window (offscreen) each, it measures from spawning the program:
//   first frame   a run of exactly one frame, to the end of the process;
//   app ready     the start routine done (the debug line "App ready");
//   title ready   the title set up and running (the debug line "Setup complete:Title"), on a
//                 fresh data folder with consent answered, so the boot scene's question is included.
// Each run gets a fresh data folder. Figures are medians with the fastest and slowest run.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct RunTimes {
    std::optional<double> appReady, titleReady;
    double exited = 0.0;
};

double Millis(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// Runs the program with arguments and extra environment, timing the marker lines of its standard error.
RunTimes Run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 0, 0);

    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStrings(environment);
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    RunTimes times;
    Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "launch_bench: cannot start %s\n", argv[0]);
        std::exit(1);
    }
    close(pipeFds[1]);
    FILE* err = fdopen(pipeFds[0], "r");
    char line[4096];
    while (std::fgets(line, sizeof line, err)) {
        std::string text(line);
        if (!times.appReady && text.find("App ready") != std::string::npos) times.appReady = Millis(start);
        if (!times.titleReady && text.find("Setup complete:Title") != std::string::npos) times.titleReady = Millis(start);
    }
    std::fclose(err);
    int status = 0;
    waitpid(pid, &status, 0);
    times.exited = Millis(start);
    posix_spawn_file_actions_destroy(&actions);
    return times;
}

struct Figure {
    std::vector<double> values;
    void Add(std::optional<double> v) {
        if (v) values.push_back(*v);
    }
    std::string Text() {
        if (values.empty()) return "not reached";
        std::sort(values.begin(), values.end());
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%7.1f ms (%.1f .. %.1f)", values[values.size() / 2], values.front(),
                      values.back());
        return buffer;
    }
};

std::filesystem::path FreshDataDir(int run) {
    auto dir = std::filesystem::temp_directory_path() / ("vellomir-launch-bench-" + std::to_string(getpid()) + "-" + std::to_string(run));
    std::filesystem::remove_all(dir);
    return dir;
}

void Measure(const char* name, const std::string& program, bool headless, int runs) {
    std::vector<std::string> environment{"ALSOFT_DRIVERS=null", "SDL_AUDIODRIVER=dummy"};
    if (!headless) environment.push_back("SDL_VIDEODRIVER=offscreen");
    Figure firstFrame, appReady, titleReady;
    for (int run = 0; run < runs; ++run) {
        std::vector<std::string> common{program, "--consent", "accept", "--log-level", "debug"};
        if (headless) common.push_back("--headless");
        auto dir = FreshDataDir(run);
        std::vector<std::string> one = common;
        one.insert(one.end(), {"--data-dir", dir.string(), "--frames", "1"});
        firstFrame.Add(Run(one, environment).exited);
        std::filesystem::remove_all(dir);
        std::vector<std::string> toTitle = common;
        toTitle.insert(toTitle.end(), {"--data-dir", dir.string(), "--frames", "30"});
        RunTimes times = Run(toTitle, environment);
        appReady.Add(times.appReady);
        titleReady.Add(times.titleReady);
        std::filesystem::remove_all(dir);
    }
    std::printf("%-9s first frame %s | app ready %s | title ready %s\n", name, firstFrame.Text().c_str(),
                appReady.Text().c_str(), titleReady.Text().c_str());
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
