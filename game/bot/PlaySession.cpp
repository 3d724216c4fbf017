/*
 * Drives a session frame by frame until a frame or run limit is met or the frame function returns
 * false, then reports on it. Each step runs one frame, lets the recorder observe it, calls the
 * after-frame hook and prints the runs that have just finished. The bot and the hook are attached
 * before the loop starts, and the report, the dumps and the startup fault are folded into one exit
 * status.
 */
#include "game/bot/PlaySession.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "game/bot/RunReport.h"
#include "game/data/StartupFault.h"
#include "game/inspect/StateDumpFile.h"

namespace vellomir {

void PlaySession::UseBot(engine::Backend& backend) {
    m_bot = std::make_shared<AutoplayBot>(m_options.seed);
    if (m_options.tour) m_bot->EnableTour();
    // The script shares ownership of the bot, so a backend that keeps it past the session still
    // calls a live object.
    std::shared_ptr<AutoplayBot> bot = m_bot;
    backend.SetPointerScript([bot] { return bot->Next(); });
    // It presses the dialog's first button (accept), where a person's click would; --consent answers first.
    backend.SetDialogScript([] { return true; });
}

int PlaySession::Run() {
    while (Step()) {
    }
    return Finish();
}

bool PlaySession::Step() {
    // Checked before the frame: a limit of 3 runs frames 1 to 3, and a limit of 0 runs none.
    if (IsDone()) return false;
    ++m_frames;
    // Held until the end, so the last frame is still recorded and its runs printed.
    bool isRunning = m_runFrame();
    m_recorder.Observe();
    if (m_afterFrame) m_afterFrame(m_frames);
    // Each line goes out whole as the run ends: a watcher (or a kill) sees every finished run.
    for (; m_options.runs && m_printedRuns < m_recorder.runs().size(); ++m_printedRuns) {
        std::printf("%s\n", RunLine(static_cast<int>(m_printedRuns) + 1, m_recorder.runs()[m_printedRuns]).c_str());
        std::fflush(stdout);
    }
    return isRunning;
}

int PlaySession::Finish() {
    if (m_bot && m_bot->tour()) {
        const PanelTour& tour = *m_bot->tour();
        std::printf("tour: %zu of %zu side panels opened and closed after a result, %zu from the title\n",
                    tour.visited(PanelTour::Place::Result), PanelTour::PANEL_BUTTONS.size(), tour.visited(PanelTour::Place::Title));
    }
    std::fflush(stdout);
    return WriteReport();
}

bool PlaySession::IsDone() const {
    if (m_options.frames && m_frames >= *m_options.frames) return true;
    return m_options.runs && static_cast<int>(m_recorder.runs().size()) >= *m_options.runs;
}

int PlaySession::WriteReport() const {
    if (!m_options.reportFile) return 0;
    std::ofstream file(*m_options.reportFile, std::ios::binary | std::ios::trunc);
    file << RunReportJson(m_options.seed, m_frames, m_recorder.runs());
    // Closing flushes the buffer, so the test below also catches a late write error, besides a
    // failed open.
    file.close();
    if (!file) {
        std::fprintf(stderr, "vellomir: cannot write the report %s\n", m_options.reportFile->string().c_str());
        return 1;
    }
    return 0;
}

int RunPlaySession(engine::Runtime& runtime, engine::Backend& backend, const CommandLine& given) {
    // Copied because the frame limit may be filled in: dumps at 10, 300 and 60 give 300.
    CommandLine options = given;
    // A dump with nothing else to end the session ends it with its last frame, as a screenshot does.
    if (options.dumpStateFile && !options.frames && !options.runs)
        options.frames = *std::max_element(options.atFrames.begin(), options.atFrames.end());
    PlaySession session([&runtime] { return runtime.Frame(); }, options);
    if (options.autoplay) session.UseBot(backend);
    std::optional<StateDumpFile> dumps;
    if (options.dumpStateFile) {
        dumps.emplace(*options.dumpStateFile, options.atFrames);
        session.AfterEachFrame([&dumps](std::uint64_t frame) { dumps->AfterFrame(frame); });
    }
    int status = session.Run();
    // Finish runs even when the report has failed.
    if (dumps && dumps->Finish(session.frames()) != 0) status = 1;
    return StartupFault::IsRaised() ? 1 : status;
}

}  // namespace vellomir
