#pragma once
// FrameStats: how long each frame took, by part: update (input to the teardown of destroyed
// objects), draw (the backend drawing the frame), present (handing it to the display), work (the
// three together) and the whole frame with the pacing wait. It keeps the last second for an
// overlay, and, when given a file, writes every frame there as CSV and a summary line to the log
// when it closes.
//
//   FrameStats stats; stats.Open("frames.csv");
//   stats.Record({.update = 0.002, .draw = 0.009, .present = 0.001, .frame = 0.0167});
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

// Seconds.
struct FrameTiming {
    double update = 0.0;
    double draw = 0.0;
    double present = 0.0;
    double frame = 0.0;  // from the start of this frame to the start of the next
    double work() const { return update + draw + present; }
};

// A percentile of a list of seconds, in milliseconds (nearest rank; 0 for an empty list).
double PercentileMs(std::vector<double> seconds, double percent);

class FrameStats {
public:
    FrameStats() = default;
    ~FrameStats() { Close(); }
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    // Starts writing every frame to file; false (and a log line) when it cannot be written.
    bool Open(const std::filesystem::path& file);
    // Ends the file and logs the summary; nothing when no file is open.
    void Close();
    void Record(const FrameTiming& timing);

    // The mean of the recent frames (about the last second) and their frames per second.
    FrameTiming RecentAverage() const;
    double RecentFramesPerSecond() const;
    // "600 frames: work p50 9.1 ms, p99 14.2 ms; update p99 …": the frames of the open file.
    std::string Summary() const;

    static constexpr std::size_t RECENT_FRAMES = 60;

private:
    std::vector<FrameTiming> m_recent;  // a ring of RECENT_FRAMES
    std::size_t m_next = 0;
    std::uint64_t m_count = 0;
    std::ofstream m_file;
    std::filesystem::path m_path;
    std::vector<FrameTiming> m_written;  // the file's frames, for the summary
};

}  // namespace engine
