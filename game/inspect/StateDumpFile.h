#pragma once
// StateDumpFile: --dump-state FILE --at-frame N...: the state at the end of each asked-for frame, one
// JSON document a line (a single frame makes the file one JSON document), in frame order.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace vellomir {

class StateDumpFile {
public:
    StateDumpFile(std::filesystem::path file, const std::vector<std::uint64_t>& frames);

    // After each frame: writes the state when the frame is one asked for.
    void AfterFrame(std::uint64_t frame);
    // The session has ended: 0, or 1 with one line on standard error when the file could not be
    // written or the session ended before some asked-for frame.
    int Finish(std::uint64_t framesRun);

private:
    std::filesystem::path m_path;
    std::set<std::uint64_t> m_frames;
    std::ofstream m_file;
};

}  // namespace vellomir
