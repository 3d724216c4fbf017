#pragma once
// ReplayBackend: plays a Recording back through a real backend (window or headless). The backend
// still does its own work (window events, quitting, full screen, drawing, sound), but the finger,
// the keys' commands, the window's focus, the game area, the frames' durations and the dialogs'
// outside answers come from the recording (a question answered on its screen is shown again, and
// the recorded finger or keys answer it). With a
// speed (the window) it keeps the recorded pace times that factor, drawing only the frames that
// fit, and runs up to the recording's mark without drawing; without one it runs as fast as the
// backend goes (headless: CPU speed).
//
//   engine::ReplayBackend replay(window, recording, 2.0);
//   engine::Runtime runtime(replay, {freshFolder, recording.seed});
//   runtime.Run(recording.frameCount);
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/replay/ForwardingPlatform.h"
#include "engine/replay/Recording.h"
#include "engine/runtime/Backend.h"

namespace engine {

class ChoiceScreen;

class ReplayBackend final : public Backend {
public:
    ReplayBackend(Backend& inner, Recording recording, std::optional<double> speed = std::nullopt);
    ~ReplayBackend() override;
    ReplayBackend(const ReplayBackend&) = delete;
    ReplayBackend& operator=(const ReplayBackend&) = delete;

    void PollInput() override;
    void Render() override;
    RenderTimes LastRenderTimes() const override { return m_inner.LastRenderTimes(); }
    double FinishFrame() override;
    PlatformBackend& Platform() override { return m_platform; }
    // The recording is the finger and the hand at dialogs: other scripts are ignored.
    void SetPointerScript(std::function<PointerSample()>) override {}
    void SetDialogScript(std::function<bool()>) override {}

    const Recording& recording() const { return m_recording; }
    // Frames played so far.
    std::uint64_t frame() const { return m_frame; }
    // Recorded dialog answers no dialog of the replay asked for: the replay left the recorded path.
    std::size_t unusedAnswers() const { return m_unusedAnswers + m_answers.size(); }

private:
    class DialogReplayer final : public ForwardingPlatform {
    public:
        DialogReplayer(PlatformBackend& inner, ReplayBackend& owner) : ForwardingPlatform(inner), m_owner(owner) {}
        void ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                                 const std::string& noLabel, std::function<void(bool)> answered) override;

    private:
        ReplayBackend& m_owner;
    };
    using Clock = std::chrono::steady_clock;

    // Hands this frame's recorded answers to the dialogs that wait for one.
    void AnswerWaitingDialogs();
    bool IsBeforeMark() const { return m_frame < m_recording.markFrame; }
    // Real time at which the current frame is due at the chosen speed.
    Clock::time_point DueTime() const;

    Backend& m_inner;
    DialogReplayer m_platform;
    Recording m_recording;
    std::optional<double> m_speed;
    std::uint64_t m_frame = 0;
    PointerSample m_pointer;
    std::optional<glm::ivec2> m_screenSize;
    std::deque<bool> m_answers;                        // this frame's answers not yet taken
    std::deque<Ref<ChoiceScreen>> m_waiting;           // questions shown that have no answer yet
    bool m_focused = true;
    std::size_t m_unusedAnswers = 0;
    // Pacing (with a speed): the game clock and the real time when watching began.
    double m_gameSeconds = 0.0;
    double m_gameSecondsAtStart = 0.0;
    std::optional<Clock::time_point> m_realStart;
    Clock::time_point m_lastDrawn{};
    bool m_drewThisFrame = false;
};

}  // namespace engine
