/*
 * Gathers frame timings in two places: a fixed ring behind the recent averages, and a growing list
 * behind the percentiles. Record always feeds the ring, but adds to the list and the CSV only
 * while a file is open. Open closes an earlier file first, so that file's summary is logged before
 * the new one starts.
 */
#include "engine/runtime/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {
namespace {

double Ms(double seconds) { return seconds * 1000.0; }

template <class Part>
std::vector<double> Column(const std::vector<FrameTiming>& frames, Part part) {
    std::vector<double> values;
    values.reserve(frames.size());
    for (const FrameTiming& frame : frames) values.push_back(part(frame));
    return values;
}

}  // namespace

double PercentileMs(std::vector<double> seconds, double percent) {
    if (seconds.empty()) return 0.0;
    std::sort(seconds.begin(), seconds.end());
    // Ranks count from 1: of 10 values, p50 takes rank 5 (index 4) and p99 takes ceil(9.9) = 10,
    // the largest. The clamp lets percent 0 pick the smallest value.
    double rank = std::ceil(percent / 100.0 * static_cast<double>(seconds.size()));
    std::size_t index = static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(seconds.size()))) - 1;
    return Ms(seconds[index]);
}

bool FrameStats::Open(const std::filesystem::path& file) {
    Close();
    m_file.open(file, std::ios::trunc);
    if (!m_file) {
        Log::Error("Frame stats: cannot write " + file.string());
        return false;
    }
    m_path = file;
    m_file << "frame,update_ms,draw_ms,present_ms,work_ms,frame_ms\n";
    return true;
}

void FrameStats::Close() {
    if (!m_file.is_open()) return;
    m_file.close();
    // Summary reads m_written, so it must run before the list is cleared; the clearing keeps these
    // frames out of the next file's summary.
    Log::Info("Frame stats: " + Summary() + " (every frame in " + m_path.string() + ")");
    m_written.clear();
}

void FrameStats::Record(const FrameTiming& timing) {
    if (m_recent.size() < RECENT_FRAMES) {
        m_recent.push_back(timing);
    } else {
        m_recent[m_next] = timing;
    }
    // Advances while the ring fills too: after the 60th push it is back at 0, the oldest entry and
    // the next to be replaced.
    m_next = (m_next + 1) % RECENT_FRAMES;
    // Open does not reset this, so a file opened after 100 frames begins with frame 101.
    ++m_count;
    if (!m_file.is_open()) return;
    char line[160];
    std::snprintf(line, sizeof line, "%llu,%.3f,%.3f,%.3f,%.3f,%.3f\n", static_cast<unsigned long long>(m_count), Ms(timing.update),
                  Ms(timing.draw), Ms(timing.present), Ms(timing.work()), Ms(timing.frame));
    m_file << line;
    m_written.push_back(timing);
}

FrameTiming FrameStats::RecentAverage() const {
    FrameTiming sum;
    for (const FrameTiming& t : m_recent) {
        sum.update += t.update;
        sum.draw += t.draw;
        sum.present += t.present;
        sum.frame += t.frame;
    }
    // The floor of 1 makes an empty ring average to zeros instead of dividing by zero.
    double n = std::max<double>(1.0, static_cast<double>(m_recent.size()));
    return {sum.update / n, sum.draw / n, sum.present / n, sum.frame / n};
}

double FrameStats::RecentFramesPerSecond() const {
    double frame = RecentAverage().frame;
    // Inverts the mean time rather than averaging rates: frames of 10 and 30 ms average 20 ms,
    // giving 50.
    return frame > 0.0 ? 1.0 / frame : 0.0;
}

std::string FrameStats::Summary() const {
    const auto& f = m_written;
    char text[256];
    std::snprintf(text, sizeof text,
                  "%zu frames: work p50 %.1f ms, p99 %.1f ms; update p99 %.1f, draw p50 %.1f p99 %.1f, present p99 %.1f ms",
                  f.size(), PercentileMs(Column(f, [](const FrameTiming& t) { return t.work(); }), 50),
                  PercentileMs(Column(f, [](const FrameTiming& t) { return t.work(); }), 99),
                  PercentileMs(Column(f, [](const FrameTiming& t) { return t.update; }), 99),
                  PercentileMs(Column(f, [](const FrameTiming& t) { return t.draw; }), 50),
                  PercentileMs(Column(f, [](const FrameTiming& t) { return t.draw; }), 99),
                  PercentileMs(Column(f, [](const FrameTiming& t) { return t.present; }), 99));
    return text;
}

}  // namespace engine
