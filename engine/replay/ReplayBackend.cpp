#include "engine/replay/ReplayBackend.h"

#include <thread>

namespace engine {
namespace {

// Behind the pace by more than this, frames are played without drawing (to catch up)...
constexpr std::chrono::milliseconds CATCH_UP_AFTER{33};
// ...but one is still drawn at least this often.
constexpr std::chrono::milliseconds LONGEST_UNDRAWN{100};

}  // namespace

void ReplayBackend::DialogReplayer::ShowTwoChoiceDialog(const std::string&, const std::string&, const std::string&,
                                                        const std::string&, std::function<void(bool)> answered) {
    m_owner.m_waiting.push_back(std::move(answered));
    m_owner.AnswerWaitingDialogs();
}

ReplayBackend::ReplayBackend(Backend& inner, Recording recording, std::optional<double> speed)
    : m_inner(inner), m_platform(inner.Platform(), *this), m_recording(std::move(recording)), m_speed(speed) {
    m_inner.SetPointerScript([this] { return m_pointer; });
}

ReplayBackend::~ReplayBackend() { m_inner.SetPointerScript(nullptr); }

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
    // The game reads the recorded area even where the window could not take its size.
    if (m_screenSize) Input::SetScreenSize(*m_screenSize);
    AnswerWaitingDialogs();
    if (!m_realStart && !IsBeforeMark()) {
        m_realStart = Clock::now();
        m_gameSecondsAtStart = m_gameSeconds;
    }
}

void ReplayBackend::AnswerWaitingDialogs() {
    while (!m_waiting.empty() && !m_answers.empty()) {
        std::function<void(bool)> answered = std::move(m_waiting.front());
        m_waiting.pop_front();
        bool yes = m_answers.front();
        m_answers.pop_front();
        answered(yes);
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
