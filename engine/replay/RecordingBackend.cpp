/*
 * Builds a session's input log frame by frame while passing the work on to the wrapped backend.
 * PollInput files the previous frame's entry, lets the wrapped backend poll, then fills m_current
 * from Input; dialog answers join that entry while the frame runs, and FinishFrame supplies the
 * next one's duration. Snapshot copies what is filed plus the frame in progress, and both ways of
 * saving write out that copy.
 */
#include "engine/replay/RecordingBackend.h"

#include <ctime>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/replay/RecordingFormat.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void RecordingBackend::DialogRecorder::ShowTwoChoiceDialog(const std::string& title, const std::string& message,
                                                           const std::string& yesLabel, const std::string& noLabel,
                                                           std::function<void(bool)> answered) {
    // Only an answer that comes at once came from outside (a fixed answer, the bot's hand): one given
    // later on the question's screen came from the finger or the keys, which are recorded already.
    RecordingBackend& owner = m_owner;
    // A callback that runs at once may open another dialog inside this call; restoring the outer
    // value keeps the flag right for the dialog still being asked.
    const bool outer = m_asking;
    m_asking = true;
    m_inner.ShowTwoChoiceDialog(title, message, yesLabel, noLabel, [this, &owner, answered = std::move(answered)](bool yes) {
        // Noted before the callback runs, so that the answer to a dialog opened by the callback
        // lands after this one.
        if (m_asking) owner.m_current.dialogAnswers.push_back(yes);
        answered(yes);
    });
    m_asking = outer;
}

RecordingBackend::RecordingBackend(Backend& inner, std::uint64_t seed) : m_inner(inner), m_platform(inner.Platform(), *this) {
    m_recording.version = engine::Platform::Version();
    m_recording.seed = seed;
}

RecordingBackend::~RecordingBackend() {
    // The handler holds a pointer to this recorder, so it must go before the recorder does.
    if (m_ownsSaveKey) m_inner.SetSaveRecordingKey(nullptr);
}

void RecordingBackend::BeginFrame() {
    if (m_frameNumber == 0 && Runtime::HasCurrent())
        for (const auto& [key, value] : Runtime::Settings().Values()) m_recording.settings.emplace(key, value);
    if (!m_current.IsEmpty()) m_recording.frames.push_back(std::move(m_current));
    m_current = RecordedFrame{};
}

void RecordingBackend::PollInput() {
    BeginFrame();
    m_inner.PollInput();  // the save key may take a snapshot in here: frames before this one
    m_current.frame = ++m_frameNumber;
    if (m_nextDelta && *m_nextDelta != Recording::STEP_SECONDS) m_current.deltaSeconds = *m_nextDelta;
    if (Input::screenSize() != m_lastScreenSize) m_current.screenSize = m_lastScreenSize = Input::screenSize();
    const PointerSample& pointer = Input::reportedPointer();
    // The frame after a touch is kept too, to record the lift: down in frames 10 to 12 gives
    // entries for 10 to 13, none for 14.
    if (pointer.down || m_wasDown) m_current.pointer = pointer;
    m_wasDown = pointer.down && !pointer.cancelled;
    for (Command command : ALL_COMMANDS)
        if (Input::CommandPressed(command)) m_current.commands.push_back(command);
    if (engine::Platform::IsFocused() != m_wasFocused) m_current.focused = m_wasFocused = engine::Platform::IsFocused();

    const double now = Time::timeAsDouble();
    // The entry added here has the time now, which stops the loop below before the deque runs
    // empty.
    m_recentFrames.emplace_back(m_current.frame, now);
    while (m_recentFrames.front().second < now - SAVE_KEY_SECONDS) m_recentFrames.pop_front();
}

double RecordingBackend::FinishFrame() {
    double seconds = m_inner.FinishFrame();
    m_nextDelta = seconds;
    return seconds;
}

Recording RecordingBackend::Snapshot(std::optional<double> lastSeconds) const {
    Recording snapshot = m_recording;
    // Frame 0 means an entry not yet numbered, as when the save key fires inside the wrapped
    // PollInput.
    if (!m_current.IsEmpty() && m_current.frame <= m_frameNumber && m_current.frame > 0) snapshot.frames.push_back(m_current);
    snapshot.frameCount = m_frameNumber;
    if (lastSeconds && !m_recentFrames.empty()) {
        // With the clock at 100 and 60 asked for, the first kept frame at 40 or later is marked; a
        // shorter session is marked at its first frame.
        const double from = m_recentFrames.back().second - *lastSeconds;
        for (const auto& [frame, time] : m_recentFrames) {
            if (time < from) continue;
            snapshot.markFrame = frame;
            break;
        }
    }
    return snapshot;
}

bool RecordingBackend::Save(const std::filesystem::path& file) const {
    const std::string text = WriteRecording(Snapshot());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails late still shows in the test below.
    out.close();
    if (!out) {
        Log::Error("Recording: cannot write " + file.string());
        return false;
    }
    Log::Info("Recording: " + std::to_string(m_frameNumber) + " frames written to " + file.string());
    return true;
}

void RecordingBackend::EnableSaveKey() {
    m_inner.SetSaveRecordingKey([this] { return SaveToDataFolder(); });
    m_ownsSaveKey = true;
}

std::string RecordingBackend::SaveToDataFolder() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = std::string("recordings/session-") + stamp + ".vrec";
    // Saves within one second share a stamp: the second gets -2, the next -3, so an earlier file
    // is not replaced.
    for (int copy = 2; engine::Platform::FileExists(name); ++copy)
        name = std::string("recordings/session-") + stamp + "-" + std::to_string(copy) + ".vrec";
    const std::string text = WriteRecording(Snapshot(SAVE_KEY_SECONDS));
    auto path = engine::Platform::PathInDataFolder(name);
    if (!path || !engine::Platform::WriteFile(name, std::vector<std::uint8_t>(text.begin(), text.end())))
        return "Recording not saved (see the log)";
    Log::Info("Recording: the session so far, its last minute marked, saved to " + path->string());
    return "Recording saved: " + path->string();
}

}  // namespace engine
