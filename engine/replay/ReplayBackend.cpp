#include "engine/replay/ReplayBackend.h"

#include <thread>

#include "engine/ui/ChoiceScreen.h"

namespace engine {
namespace {

// Behind the pace by more than this, frames are played without drawing (to catch up)...
constexpr std::chrono::milliseconds CATCH_UP_AFTER{33};
// ...but one is still drawn at least this often.
constexpr std::chrono::milliseconds LONGEST_UNDRAWN{100};

}  // namespace

void ReplayBackend::DialogReplayer::ShowTwoChoiceDialog(const std::string& title, const std::string& message,
                                                        const std::string& yesLabel, const std::string& noLabel,
                                                        std::function<void(bool)> answered) {
    std::deque<bool>& answers = m_owner.m_answers;
    if (!answers.empty()) {
        const bool yes = answers.front();
        answers.pop_front();
        return answered(yes);
    }
    // On its screen, for the recorded finger or keys; a recording whose answer came a few frames
    // later without them (a question drawn by the window itself) answers it in that frame.
    m_owner.m_waiting.push_back(&ChoiceScreen::Show(title, message, yesLabel, noLabel, std::move(answered)));
}

ReplayBackend::ReplayBackend(Backend& inner, Recording recording, std::optional<double> speed)
    : m_inner(inner), m_platform(inner.Platform(), *this), m_recording(std::move(recording)), m_speed(speed) {
    m_inner.SetPointerScript([this] { return m_pointer; });
}

ReplayBackend::~ReplayBackend() {
    m_inner.SetPointerScript(nullptr);
    engine::Platform::SetFocused(true);
}

void ReplayBackend::PollInput() {
    const RecordedFrame* input = m_recording.Find(++m_frame);
    m_unusedAnswers += m_answers.size();
    m_answers.clear();
    // A frame without a finger item had the finger up, as the one before it.
    m_pointer = input && input->pointer ? *input->pointer : PointerSample{false, m_pointer.position, false};
    if (input) {
        m_answers.assign(input->dialogAnswers.begin(), input->dialogAnswers.end());
        if (input->screenSize) {
            m_screenSize = input->screenSize;
            m_inner.RequestScreenSize(*m_screenSize);
        }
    }
    m_inner.PollInput();
    // The game reads the recorded area, keys and focus, whatever the window has or is given now.
    if (m_screenSize) Input::SetScreenSize(*m_screenSize);
    Input::ClearCommands();
    if (input) {
        for (Command command : input->commands) Input::ReportCommand(command);
        if (input->focused) m_focused = *input->focused;
    }
    engine::Platform::SetFocused(m_focused);
    AnswerWaitingDialogs();
    if (!m_realStart && !IsBeforeMark()) {
        m_realStart = Clock::now();
        m_gameSecondsAtStart = m_gameSeconds;
    }
}

void ReplayBackend::AnswerWaitingDialogs() {
    while (!m_waiting.empty() && !m_answers.empty()) {
        ChoiceScreen* screen = m_waiting.front().Get();
        m_waiting.pop_front();
        if (!screen || !screen->IsAsking()) continue;  // answered on the screen
        const bool yes = m_answers.front();
        m_answers.pop_front();
        screen->Answer(yes);
    }
}

ReplayBackend::Clock::time_point ReplayBackend::DueTime() const {
    auto seconds = std::chrono::duration<double>((m_gameSeconds - m_gameSecondsAtStart) / *m_speed);
    return *m_realStart + std::chrono::duration_cast<Clock::duration>(seconds);
}

void ReplayBackend::Render() {
    m_drewThisFrame = false;
    if (m_speed) {
        if (IsBeforeMark()) return;
        Clock::time_point now = Clock::now();
        if (now > DueTime() + CATCH_UP_AFTER && now - m_lastDrawn < LONGEST_UNDRAWN) return;
    }
    m_inner.Render();
    m_drewThisFrame = true;
    m_lastDrawn = Clock::now();
}

double ReplayBackend::FinishFrame() {
    // Without drawing there is nothing to wait for; the backend's own pacing runs on drawn frames.
    if (!m_speed || m_drewThisFrame) m_inner.FinishFrame();
    const RecordedFrame* next = m_recording.Find(m_frame + 1);
    const double seconds = next && next->deltaSeconds ? *next->deltaSeconds : Recording::STEP_SECONDS;
    m_gameSeconds += seconds;
    if (m_speed && m_realStart && !IsBeforeMark()) std::this_thread::sleep_until(DueTime());
    return seconds;
}

}  // namespace engine
