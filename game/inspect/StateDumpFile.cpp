/*
 * Keeps the asked-for frames in an ordered set and strikes each one off as its state is written,
 * so whatever is left when the session ends is what was missed. A frame asked for twice gives one
 * line.
 */
#include "game/inspect/StateDumpFile.h"

#include <cstdio>

#include "game/inspect/StateDump.h"

namespace vellomir {

StateDumpFile::StateDumpFile(std::filesystem::path file, const std::vector<std::uint64_t>& frames)
    : m_path(std::move(file)), m_frames(frames.begin(), frames.end()), m_file(m_path, std::ios::binary | std::ios::trunc) {}

void StateDumpFile::AfterFrame(std::uint64_t frame) {
    if (m_frames.erase(frame) == 0) return;
    m_file << StateDumpLine(frame) << '\n';
    m_file.flush();
}

int StateDumpFile::Finish(std::uint64_t framesRun) {
    m_file.close();
    // Tested after close, so a failed open, a failed write and a failed last flush all show up
    // here.
    if (!m_file) {
        std::fprintf(stderr, "vellomir: cannot write the state dump %s\n", m_path.string().c_str());
        return 1;
    }
    if (!m_frames.empty()) {
        std::fprintf(stderr, "vellomir: the session ended at frame %llu, before frame %llu of --dump-state\n",
                     static_cast<unsigned long long>(framesRun), static_cast<unsigned long long>(*m_frames.begin()));
        return 1;
    }
    return 0;
}

}  // namespace vellomir
