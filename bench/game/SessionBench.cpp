// session_bench: a whole bot session as a process, the way tests, soak runs and balance sessions
// use the game: `vellomir --headless --autoplay --runs N --seed S --report FILE`.
//
//   session_bench [runs-per-session] [sessions] [seed]      (defaults 100, 5, 1)
//
// Prints, as medians with the fastest and slowest session: frames a second of the whole process
// (the report's frame count over the wall time from spawn to exit, start-up and teardown included),
// the CPU seconds and the peak resident memory. Run it at 100 and at 1,000 runs a session: the peak
// should stay where it is (memory flat over a long session).
#include <fstream>
#include <sstream>

#include "ProcessRun.h"

namespace {

// The "frames" of the report, without a JSON library: the field is written first after the seed.
std::optional<double> ReportFrames(const std::filesystem::path& report) {
    std::ifstream file(report);
    std::stringstream text;
    text << file.rdbuf();
    std::string json = text.str();
    std::size_t at = json.find("\"frames\":");
    if (at == std::string::npos) return std::nullopt;
    return std::strtod(json.c_str() + at + 9, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    int sessions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::string seed = argc > 3 ? argv[3] : "1";
    std::string program = VELLOMIR_PROGRAM;
    std::printf("session_bench: %s --headless --autoplay --runs %d --seed %s, %d sessions\n", program.c_str(), runs,
                seed.c_str(), sessions);
    bench::Figure framesPerSecond, cpu, peak;
    double frames = 0.0;
    for (int session = 0; session < sessions; ++session) {
        auto dir = bench::FreshDir("vellomir-session-bench", session);
        std::filesystem::create_directories(dir);
        std::filesystem::path report = dir / "report.json";
        bench::ProcessTimes times = bench::RunProcess({program, "--headless", "--autoplay", "--runs", std::to_string(runs),
                                                       "--seed", seed, "--data-dir", (dir / "data").string(), "--report",
                                                       report.string()},
                                                      {"ALSOFT_DRIVERS=null"}, {});
        if (auto counted = ReportFrames(report); counted && times.status == 0) {
            frames = *counted;
            framesPerSecond.Add(*counted / (times.exitedMs / 1000.0));
        } else {
            std::fprintf(stderr, "session_bench: session %d failed (status %d)\n", session, times.status);
        }
        cpu.Add(times.cpuSeconds);
        peak.Add(static_cast<double>(times.peakKilobytes) / 1024.0);
        std::filesystem::remove_all(dir);
    }
    std::printf("%.0f frames a session | %s | cpu %s | peak memory %s\n", frames, framesPerSecond.Text("frames/s", "%.0f").c_str(),
                cpu.Text("s", "%.2f").c_str(), peak.Text("MB", "%.1f").c_str());
    return 0;
}
