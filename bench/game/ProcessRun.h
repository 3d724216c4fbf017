#pragma once
// ProcessRun: runs the game program as a player's shell would and times it from outside: when
// marker lines appear on its standard error, when it exits, and what the kernel accounted for it
// (CPU time, peak resident memory). For the whole-process benchmarks (launch_bench, session_bench).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct ProcessTimes {
    std::map<std::string, double> markers;  // milliseconds from the spawn to the first line holding it
    double exitedMs = 0.0;
    double cpuSeconds = 0.0;  // user + system
    long peakKilobytes = 0;
    int status = 0;
};

inline double MillisSince(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// Runs arguments[0] with the arguments and extra environment; markers are texts to watch for.
inline ProcessTimes RunProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                               const std::vector<std::string>& markers) {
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

    ProcessTimes times;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    close(pipeFds[1]);
    FILE* err = fdopen(pipeFds[0], "r");
    char line[4096];
    while (std::fgets(line, sizeof line, err)) {
        std::string text(line);
        for (const std::string& marker : markers)
            if (!times.markers.contains(marker) && text.find(marker) != std::string::npos) times.markers[marker] = MillisSince(start);
    }
    std::fclose(err);
    rusage usage{};
    wait4(pid, &times.status, 0, &usage);
    times.exitedMs = MillisSince(start);
    times.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    times.peakKilobytes = usage.ru_maxrss;
    posix_spawn_file_actions_destroy(&actions);
    return times;
}

// A figure over several runs: the median, with the fastest and slowest.
struct Figure {
    std::vector<double> values;
    void Add(std::optional<double> v) {
        if (v) values.push_back(*v);
    }
    std::string Text(const char* unit = "ms", const char* format = "%7.1f") {
        if (values.empty()) return "not reached";
        std::sort(values.begin(), values.end());
        std::string pattern = std::string(format) + " %s (" + format + " .. " + format + ")";
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, pattern.c_str(), values[values.size() / 2], unit, values.front(), values.back());
        return buffer;
    }
};

inline std::filesystem::path FreshDir(const std::string& name, int run) {
    auto dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + "-" + std::to_string(run));
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace bench
