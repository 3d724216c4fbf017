#pragma once
// PlaySession: runs the game's frames until it quits, the frame limit (--frames) or the run count
// (--runs) is reached; prints a line per finished run when runs are counted and writes the --report
// file. With the bot (--autoplay) its finger plays from whatever save it finds, tutorials and all,
// and it accepts the first-start dialog unless --consent says otherwise.
#include <functional>
#include <memory>

#include "engine/runtime/Backend.h"
#include "engine/runtime/Runtime.h"
#include "game/app/CommandLine.h"
#include "game/bot/AutoplayBot.h"
#include "game/bot/RunRecorder.h"

namespace vellomir {

class PlaySession {
public:
    // frame runs one frame of the game and says whether it goes on (Runtime::Frame).
    PlaySession(std::function<bool()> frame, const CommandLine& options) : m_runFrame(std::move(frame)), m_options(options) {}

    // Puts the bot's finger and its hand at dialogs on the backend, headless or the window (call before Run).
    void UseBot(engine::Backend& backend);
    // Called after every frame with its number (state dumps).
    void AfterEachFrame(std::function<void(std::uint64_t)> observer) { m_afterFrame = std::move(observer); }
    // Runs the session; the process exit status (0, or 1 with a line on standard error).
    int Run();
    // The same in steps, for a loop the caller does not own (the browser's): one frame; false once
    // the session is done. Then Finish writes the report and gives the exit status.
    bool Step();
    int Finish();

    const RunRecorder& recorder() const { return m_recorder; }
    // The bot, once UseBot has put it on a backend.
    const AutoplayBot* bot() const { return m_bot.get(); }
    std::uint64_t frames() const { return m_frames; }

private:
    bool IsDone() const;
    int WriteReport() const;

    std::function<bool()> m_runFrame;
    const CommandLine& m_options;
    RunRecorder m_recorder;
    std::shared_ptr<AutoplayBot> m_bot;
    std::function<void(std::uint64_t)> m_afterFrame;
    std::uint64_t m_frames = 0;
    std::size_t m_printedRuns = 0;
};

// The program's session: counted runs, a report, the bot on `backend` (with --autoplay). Returns the
// exit status; a start-up fault ends it with 1.
int RunPlaySession(engine::Runtime& runtime, engine::Backend& backend, const CommandLine& options);

}  // namespace vellomir
