#pragma once
// RecordingBackend: stands between the runtime and the real backend (window or headless) and keeps
// the session's input as a Recording: after the backend reports a frame's input it notes the first
// finger, the keys' commands, the window's focus, the game area and the frame's duration, and it
// notes the answers the dialogs the game opens get from outside. It changes nothing the game sees.
// With the save key enabled (F12 in the window) the player can save the session so far, its last
// minute marked, into the data folder.
//
//   engine::RecordingBackend recorder(window, seed);
//   engine::Runtime runtime(recorder, {dataDir, seed});
//   runtime.Run();
//   recorder.Save("session.vrec");
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/replay/ForwardingPlatform.h"
#include "engine/replay/Recording.h"
#include "engine/runtime/Backend.h"

namespace engine {

class RecordingBackend final : public Backend {
public:
    // How much of the end of a session the save key marks for watching.
    static constexpr double SAVE_KEY_SECONDS = 60.0;

    RecordingBackend(Backend& inner, std::uint64_t seed);
    ~RecordingBackend() override;
    RecordingBackend(const RecordingBackend&) = delete;
    RecordingBackend& operator=(const RecordingBackend&) = delete;

    void PollInput() override;
    void Render() override { m_inner.Render(); }
    RenderTimes LastRenderTimes() const override { return m_inner.LastRenderTimes(); }
    double FinishFrame() override;
    PlatformBackend& Platform() override { return m_platform; }
    void SetPointerScript(std::function<PointerSample()> script) override { m_inner.SetPointerScript(std::move(script)); }
    void SetDialogScript(std::function<bool()> script) override { m_inner.SetDialogScript(std::move(script)); }
    void RequestScreenSize(glm::ivec2 pixels) override { m_inner.RequestScreenSize(pixels); }
    void SetSaveRecordingKey(std::function<std::string()> handler) override { m_inner.SetSaveRecordingKey(std::move(handler)); }

    // A fact of the game's about the session (what kind of session it is), kept with the input.
    void SetTag(const std::string& name, const std::string& value) { m_recording.tags[name] = value; }
    // The session so far; with lastSeconds, marked where that much game time before now begins.
    Recording Snapshot(std::optional<double> lastSeconds = std::nullopt) const;
    // Writes the session so far to a file; false, with a log line, when it cannot.
    bool Save(const std::filesystem::path& file) const;
    // Gives the backend's save key to this recorder: the session, its last minute marked, goes to
    // "recordings/" in the data folder.
    void EnableSaveKey();
    // The save key's work: the file written and the line to show.
    std::string SaveToDataFolder();

private:
    class DialogRecorder final : public ForwardingPlatform {
    public:
        DialogRecorder(PlatformBackend& inner, RecordingBackend& owner) : ForwardingPlatform(inner), m_owner(owner) {}
        void ShowTwoChoiceDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                                 const std::string& noLabel, std::function<void(bool)> answered) override;

    private:
        RecordingBackend& m_owner;
        bool m_asking = false;  // inside the inner platform's ShowTwoChoiceDialog
    };

    void BeginFrame();

    Backend& m_inner;
    DialogRecorder m_platform;
    Recording m_recording;
    RecordedFrame m_current;              // the input of the frame being run
    std::uint64_t m_frameNumber = 0;      // frames whose input has been reported
    std::optional<double> m_nextDelta;    // what the backend said the coming frame lasts
    glm::ivec2 m_lastScreenSize{0, 0};
    bool m_wasDown = false;
    bool m_wasFocused = true;  // as a session starts
    std::deque<std::pair<std::uint64_t, double>> m_recentFrames;  // (frame, game clock) of the last minute
    bool m_ownsSaveKey = false;
};

}  // namespace engine
