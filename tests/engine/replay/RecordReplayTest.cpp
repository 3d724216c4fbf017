// A session recorded through the recording backend plays back through the replay backend to the
// same input in every frame (finger, keys, focus, game area, frame durations, dialog answers),
// starting from the settings the session began with, in a fresh folder of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/replay/RecordingBackend.h"
#include "engine/replay/RecordingFormat.h"
#include "engine/replay/ReplayBackend.h"
#include "engine/replay/ReplayFolder.h"
#include "engine/runtime/Runtime.h"

namespace {

std::string Exact(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Writes down what the game sees each frame, asks two questions and changes the settings.
struct Trace : engine::Component {
    static inline std::vector<std::string>* s_log = nullptr;
    void Update() override {
        const auto frame = engine::Time::frameCount();
        std::string line = std::to_string(frame) + " dt " + Exact(engine::Time::deltaTime()) + " size " +
                           std::to_string(engine::Input::screenSize().x) + "x" + std::to_string(engine::Input::screenSize().y) +
                           " save " + engine::Runtime::Settings().GetString("save");
        for (engine::Command command : engine::ALL_COMMANDS)
            if (engine::Input::CommandPressed(command)) line += " key " + std::to_string(static_cast<int>(command));
        if (!engine::Platform::IsFocused()) line += " unfocused";
        if (engine::Input::touchCount() > 0) {
            const engine::Touch& touch = engine::Input::GetTouch(0);
            line += " touch " + std::to_string(static_cast<int>(touch.phase)) + " " + Exact(touch.position.x) + "," +
                    Exact(touch.position.y) + " moved " + Exact(touch.deltaPosition.x);
        }
        s_log->push_back(line);
        if (frame == 5 || frame == 9 || frame == 20 || frame == 23)
            engine::Platform::ShowTwoChoiceDialog("q", "m", "y", "n", [frame](bool yes) {
                s_log->push_back("answer at " + std::to_string(frame) + (yes ? " yes" : " no"));
            });
        if (frame == 6) engine::Runtime::Settings().SetString("save", "changed in play");
    }
};

// The headless backend with frames that do not last 1/60 s, as a window's do.
class UnevenClock final : public engine::Backend {
public:
    engine::HeadlessBackend inner;
    void PollInput() override { inner.PollInput(); }
    void Render() override {}
    engine::RenderTimes LastRenderTimes() const override { return {0.004, 0.001}; }
    double FinishFrame() override { return 1.0 / 60.0 + 0.0007 * static_cast<double>(engine::Time::frameCount() % 3); }
    engine::PlatformBackend& Platform() override { return inner.Platform(); }
    void SetPointerScript(std::function<engine::PointerSample()> script) override { inner.SetPointerScript(std::move(script)); }
    void SetDialogScript(std::function<bool()> script) override { inner.SetDialogScript(std::move(script)); }
    void RequestScreenSize(glm::ivec2 pixels) override { inner.RequestScreenSize(pixels); }
};

constexpr int FRAMES = 28;

std::vector<std::string> Play(engine::Backend& backend, const std::filesystem::path& dir,
                              const std::function<void()>& beforeFirstFrame = {}) {
    std::vector<std::string> log;
    Trace::s_log = &log;
    engine::Runtime runtime(backend, {dir, 5});
    if (beforeFirstFrame) beforeFirstFrame();
    engine::GameObject::Create("trace").AddComponent<Trace>();
    runtime.Run(FRAMES);
    return log;
}

TEST(RecordReplay, AReplayGetsTheSameInputEveryFrameFromTheRecordedStart) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vellomir-record-" + std::to_string(::getpid()));
    UnevenClock window;
    int polled = 0;
    // Down on frames 3 to 8 moving, lifted, down again 12 to 14, taken away by the system on 15; the
    // game area changes on frame 11; the first question is accepted, the second refused, both at once.
    // Then the window loses the focus on 17 and gets it back on 19, P is pressed on 18; the third
    // question waits on its screen for Escape on 22, the fourth for a tap on its first button (at
    // (-150, -220) of its 720-unit-wide canvas) on 25 and 26.
    const glm::vec2 yes{270.0f - 150.0f * 0.75f, 480.0f - 220.0f * 0.75f};
    window.SetPointerScript([&] {
        ++polled;
        window.inner.headlessPlatform().dialogAnswer = polled < 16 ? std::optional<bool>(polled < 8) : std::nullopt;
        if (polled == 10) window.RequestScreenSize({540, 960});
        if (polled == 17 || polled == 19) engine::Platform::SetFocused(polled == 19);
        if (polled == 17) window.inner.PressCommandOnce(engine::Command::Pause);
        if (polled == 21) window.inner.PressCommandOnce(engine::Command::Back);
        if (polled == 25 || polled == 26) return engine::PointerSample{polled == 25, yes, false};
        const bool down = (polled >= 3 && polled <= 8) || (polled >= 12 && polled <= 15);
        return engine::PointerSample{down, {100.0f + 3.3f * polled, 200.0f - 0.7f * polled}, polled == 15};
    });
    engine::RecordingBackend recorder(window, 5);
    std::vector<std::string> recorded =
        Play(recorder, dir, [] { engine::Runtime::Settings().SetString("save", "as the session began"); });
    const std::string text = engine::WriteRecording(recorder.Snapshot());
    std::filesystem::remove_all(dir);

    engine::ParsedRecording parsed = engine::ParseRecording(text);
    ASSERT_TRUE(parsed.recording) << parsed.error;
    EXPECT_EQ(parsed.recording->frameCount, static_cast<std::uint64_t>(FRAMES));
    EXPECT_EQ(parsed.recording->settings.at("save"), "as the session began");
    engine::ReplayFolder folder(parsed.recording->settings);
    ASSERT_TRUE(folder.ok());
    engine::HeadlessBackend other;  // another size, nobody to answer
    engine::ReplayBackend replay(other, *parsed.recording);
    std::vector<std::string> replayed = Play(replay, folder.path());

    EXPECT_EQ(replayed, recorded) << text;
    EXPECT_EQ(replay.unusedAnswers(), 0u);
    ASSERT_GE(recorded.size(), 20u);
    EXPECT_NE(recorded[6].find("save as the session began"), std::string::npos) << recorded[6];
    for (const char* answer : {"answer at 9 no", "answer at 20 no", "answer at 23 yes"})
        EXPECT_NE(std::find(recorded.begin(), recorded.end(), answer), recorded.end()) << answer;
    auto line = [&text](int frame) {
        const std::size_t at = text.find("\n" + std::to_string(frame) + " ");
        return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    };
    EXPECT_NE(line(17).find(" focus out"), std::string::npos) << text;
    EXPECT_NE(line(18).find(" key pause"), std::string::npos) << text;
    EXPECT_NE(line(19).find(" focus in"), std::string::npos) << text;
    EXPECT_EQ(line(22), "22 key back") << "an answer on the screen is the key's, not the dialog's";
    EXPECT_EQ(line(26).find("dialog"), std::string::npos) << "nor is a tap's";
    EXPECT_NE(text.find("\n15 dt "), std::string::npos) << "the cancelled lift is kept: " << text;
    EXPECT_EQ(text.find("\n16 "), std::string::npos) << "a frame without input has no line: " << text;
}

// The window's frame statistics come through the recorder and the replayer (the window always records).
TEST(RecordReplay, DrawAndPresentTimesReachTheFrameStatistics) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vellomir-times-" + std::to_string(::getpid()));
    UnevenClock window;
    engine::RecordingBackend recorder(window, 1);
    engine::Recording frames;
    frames.frameCount = 3;
    engine::ReplayBackend replay(recorder, frames);
    for (engine::Backend* backend : {static_cast<engine::Backend*>(&recorder), static_cast<engine::Backend*>(&replay)}) {
        engine::Runtime runtime(*backend, {dir, 1});
        runtime.Run(3);
        engine::FrameTiming average = runtime.frameStats().RecentAverage();
        EXPECT_DOUBLE_EQ(average.draw, 0.004);
        EXPECT_DOUBLE_EQ(average.present, 0.001);
    }
    std::filesystem::remove_all(dir);
}

TEST(RecordReplay, TheSaveKeyMarksTheLastSecondsAndTheFolderGoesWithTheReplay) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vellomir-mark-" + std::to_string(::getpid()));
    engine::HeadlessBackend headless;
    engine::RecordingBackend recorder(headless, 1);
    {
        engine::Runtime runtime(recorder, {dir, 1});
        runtime.Run(20);
        // Frame k starts at (k - 1) / 60 s: 0.105 s before frame 20 is within frame 14.
        engine::Recording marked = recorder.Snapshot(0.105);
        EXPECT_EQ(marked.markFrame, 14u);
        EXPECT_EQ(marked.frameCount, 20u);
        std::string line = recorder.SaveToDataFolder();
        EXPECT_EQ(line.rfind("Recording saved: " + (dir / "recordings").string(), 0), 0u) << line;
        std::filesystem::path saved(line.substr(std::string("Recording saved: ").size()));
        EXPECT_TRUE(std::filesystem::exists(saved));
        EXPECT_NE(recorder.SaveToDataFolder(), line) << "a second save in the same second gets its own name";
    }
    std::filesystem::remove_all(dir);

    std::filesystem::path replayDir;
    {
        engine::ReplayFolder folder(std::map<std::string, std::string>{{"k", "v"}});
        replayDir = folder.path();
        EXPECT_TRUE(std::filesystem::exists(replayDir / "settings.db"));
    }
    EXPECT_FALSE(std::filesystem::exists(replayDir));
}

}  // namespace

namespace {

// The window records every session, so the recorder's platform must still say what the system says:
// the system's languages (a first start's language) and a changed data folder.
TEST(RecordReplay, TheRecorderPassesTheSystemsLanguagesThrough) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vellomir-locales-" + std::to_string(::getpid()));
    engine::HeadlessBackend headless;
    headless.headlessPlatform().locales = {"ja_JP", "en_US"};
    engine::RecordingBackend recorder(headless, 1);
    {
        engine::Runtime runtime(recorder, {dir, 1});
        runtime.Run(1);
        EXPECT_EQ(engine::Platform::PreferredLocales(), (std::vector<std::string>{"ja_JP", "en_US"}));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
