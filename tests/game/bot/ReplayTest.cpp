// A recorded session replays to the same report in a fresh folder, and a recording that does not
// fit (another version, cut short, asked for frames it does not hold) is refused with one line.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/backend/headless/HeadlessBackend.h"
#if VELLOMIR_HAS_WINDOW
#include "engine/backend/sdl/SdlBackend.h"
#endif
#include "engine/core/Scenes.h"
#include "engine/replay/RecordingBackend.h"
#include "engine/replay/RecordingFormat.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ChoiceScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shortcuts.h"
#include "game/app/SceneManager.h"
#include "game/inspect/StateDumpFile.h"
#include "game/bot/PlaySession.h"
#include "game/bot/ReplaySession.h"
#include "game/scenes/GameRegistration.h"

namespace vellomir {
namespace {

// The random suffix keeps folders left by earlier runs, or made by runs at the same time, apart.
// The folder exists on return, and the caller removes it.
std::filesystem::path FreshFolder(const std::string& name) {
    std::random_device seed;
    auto dir = std::filesystem::temp_directory_path() / ("vellomir-" + name + "-" + std::to_string(seed()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Binary mode keeps the bytes as written, so two files compare exactly on every platform. A file
// that cannot be opened reads as an empty string, which is why the tests also look for expected
// content and do not rely on equality alone.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The recording sessions call this themselves once their runtime exists, while RunReplay gets it
// as a callback, so recorded and replayed games start in the same way.
void StartGame() {
    RegisterGame();
    LoadFirstScene();
}

// One bot session of a single run, recorded: its report and its recording.
class RecordedBotSession : public ::testing::Test {
protected:
    // The run is played once for the whole suite, and the tests read its results from the static
    // members. A failed ASSERT here only leaves this function, so s_report may then still be
    // empty.
    static void SetUpTestSuite() {
        s_dir = FreshFolder("replay");
        CommandLine options;
        options.autoplay = true;
        options.headless = true;
        options.runs = 1;
        options.frames = 20000;
        options.seed = 23;
        options.reportFile = s_dir / "recorded.json";
        options.dumpStateFile = s_dir / "recorded-state.jsonl";
        options.atFrames = DUMP_FRAMES;
        engine::HeadlessBackend headless;
        // The runtime gets the recorder, which wraps the headless backend, while the play session
        // below gets the wrapped backend itself.
        engine::RecordingBackend recorder(headless, options.seed);
        // Scenes outlive a single session in this process, so they are reset before and after each
        // one; otherwise a session would start among the objects of the one before.
        engine::Scenes::Reset();
        {
            // The block ends the runtime before the report, the dumps and the player's folder are
            // read below.
            engine::Runtime runtime(recorder, {s_dir / "player", options.seed});
            // Recording begins before the game starts, so the first scene's loading already falls
            // within it.
            StartRecording(recorder, options);
            StartGame();
            ASSERT_EQ(RunPlaySession(runtime, headless, options), 0);
            ASSERT_TRUE(recorder.Save(s_dir / "session.vrec"));
        }
        s_report = Read(s_dir / "recorded.json");
        s_dumps = Read(s_dir / "recorded-state.jsonl");
        engine::Scenes::Reset();
        // Taken once the session is over; the replay test lists the folder again and expects the
        // same text.
        s_playerFiles = Listing(s_dir / "player");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_dir); }

    // One line for each entry below the folder, with its path and size, and 0 for a directory. A
    // file added, removed or resized changes the text.
    static std::string Listing(const std::filesystem::path& dir) {
        std::string listing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
            listing += entry.path().string() + " " + std::to_string(entry.is_regular_file() ? entry.file_size() : 0) + "\n";
        return listing;
    }

    // Replays a recording file headless; the exit status, the report and what standard error got.
    struct Outcome { int status; std::string report; std::string error; };
    // The options come by value, so the additions made here stay out of the caller's copy.
    static Outcome Replay(const std::filesystem::path& file, CommandLine options = {}) {
        options.headless = true;
        // A caller that names its own dump file keeps its own frames too; otherwise the recorded
        // session's frames are used, so that both dumps can be compared whole.
        if (!options.dumpStateFile) {
            options.dumpStateFile = s_dir / "replayed-state.jsonl";
            options.atFrames = DUMP_FRAMES;
        }
        options.replayFile = file;
        options.reportFile = s_dir / "replayed.json";
        // All replays share one report path. Without this, a refused replay would seem to have
        // written the report an earlier one left there.
        std::filesystem::remove(*options.reportFile);
        engine::HeadlessBackend headless;
        // The capture spans RunReplay alone, so the text holds nothing from the set-up around it.
        // Reading it back also ends the capture, which has to happen before the next one can
        // start.
        testing::internal::CaptureStderr();
        int status = RunReplay(headless, options, StartGame);
        std::string error = testing::internal::GetCapturedStderr();
        engine::Scenes::Reset();
        return {status, std::filesystem::exists(*options.reportFile) ? Read(*options.reportFile) : "", error};
    }

    // Static because googletest makes a new fixture object for each test, while the recorded
    // session is shared by all of them.
    static inline std::filesystem::path s_dir;
    // Used for recording and replaying alike. Among these frames at least one must show the PLAY
    // phase and one a ghost, as the first test checks.
    static inline const std::vector<std::uint64_t> DUMP_FRAMES{400, 2500, 4000};
    static inline std::string s_report;
    static inline std::string s_dumps;
    static inline std::string s_playerFiles;
};

TEST_F(RecordedBotSession, ReplaysToTheSameReportAndStatesWithoutTouchingThePlayersFolder) {
    // Checked first, since a recording without a run could match its replay and prove nothing.
    ASSERT_NE(s_report.find("\"runs\":[{\"score\":"), std::string::npos) << s_report;
    Outcome outcome = Replay(s_dir / "session.vrec");
    EXPECT_EQ(outcome.status, 0) << outcome.error;
    EXPECT_EQ(outcome.report, s_report);
    EXPECT_EQ(Read(s_dir / "replayed-state.jsonl"), s_dumps);
    EXPECT_NE(s_dumps.find("\"phase\":\"PLAY\""), std::string::npos) << s_dumps;
    EXPECT_NE(s_dumps.find("\"ghosts\":[{\"kind\":"), std::string::npos) << s_dumps;
    // The replay must leave the recorded player's folder with the same entries and sizes.
    EXPECT_EQ(Listing(s_dir / "player"), s_playerFiles);
}

TEST_F(RecordedBotSession, RefusesWhatDoesNotFitWithOneLine) {
    engine::ParsedRecording parsed = engine::ParseRecording(Read(s_dir / "session.vrec"));
    ASSERT_TRUE(parsed.recording) << parsed.error;
    // Only the version is changed in a copy of a recording that parses, so nothing else can be the
    // reason for the refusal.
    engine::Recording other = *parsed.recording;
    other.version = "0.0.1-other";
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // replay opens it.
    std::ofstream(s_dir / "other.vrec", std::ios::binary) << engine::WriteRecording(other);
    const std::string whole = Read(s_dir / "session.vrec");
    // Multiplied before dividing, to lose nothing but the last fraction: 1000 bytes are cut to
    // 2000 / 3 = 666.
    std::ofstream(s_dir / "cut.vrec", std::ios::binary) << whole.substr(0, whole.size() * 2 / 3);
    const std::string frames = std::to_string(parsed.recording->frameCount);

    struct Case { std::string file; std::optional<std::uint64_t> atFrame; std::string error; };
    const std::vector<Case> cases{
        {"other.vrec", std::nullopt, "it was recorded by version 0.0.1-other; this is version "},
        {"cut.vrec", std::nullopt, "the recording is truncated"},
        {"session.vrec", parsed.recording->frameCount + 1, "--at-frame " + std::to_string(parsed.recording->frameCount + 1) +
                                                              " is beyond the recording's end (" + frames + " frames)"},
        {"missing.vrec", std::nullopt, "cannot read it"},
    };
    for (const Case& c : cases) {
        CommandLine options;
        // In the cases without a frame, Replay fills in its own dump frames, and the refusal must
        // still name the fault of the file.
        if (c.atFrame) {
            options.atFrames = {*c.atFrame};
            options.dumpStateFile = s_dir / "state.json";
        }
        Outcome outcome = Replay(s_dir / c.file, options);
        EXPECT_EQ(outcome.status, 1) << c.file;
        // A search from the end limited to position 0 matches only at the very start, so this asks
        // whether the message begins with the prefix.
        EXPECT_EQ(outcome.error.rfind("vellomir: cannot replay " + (s_dir / c.file).string() + ": ", 0), 0u) << outcome.error;
        EXPECT_NE(outcome.error.find(c.error), std::string::npos) << outcome.error;
        EXPECT_EQ(std::count(outcome.error.begin(), outcome.error.end(), '\n'), 1) << outcome.error;
        EXPECT_EQ(outcome.report, "") << "a refused replay plays nothing";
    }
}

#if VELLOMIR_HAS_WINDOW
// A session in the window, played by a finger script as a person would play (the bot, looking at the
// screen), replays headless to the same state frame for frame, at the window's own size.
TEST(WindowReplay, ASessionInTheWindowReplaysHeadlessToTheSameState) {
    const std::filesystem::path dir = FreshFolder("window-replay");
    CommandLine options;
    options.autoplay = true;
    options.seed = 31;
    options.frames = 1200;
    options.atFrames = {300, 800, 1200};
    options.dumpStateFile = dir / "window.jsonl";
    engine::Scenes::Reset();
    {
        engine::SdlBackend window({.offscreen = true, .windowSize = {270, 480}, .dialogAnswer = true});
        engine::RecordingBackend recorder(window, options.seed);
        engine::Runtime runtime(recorder, {dir / "player", options.seed});
        StartRecording(recorder, options);
        StartGame();
        ASSERT_EQ(RunPlaySession(runtime, window, options), 0);
        ASSERT_TRUE(recorder.Save(dir / "window.vrec"));
    }
    // The block has ended the runtime, the recorder and the window, in that order, before the
    // headless session begins.
    engine::Scenes::Reset();

    // Neither the seed nor the window's size is set here; the replay has the recording to take
    // them from.
    CommandLine replay;
    replay.headless = true;
    replay.replayFile = dir / "window.vrec";
    replay.atFrames = options.atFrames;
    replay.dumpStateFile = dir / "headless.jsonl";
    engine::HeadlessBackend headless;
    EXPECT_EQ(RunReplay(headless, replay, StartGame), 0);
    engine::Scenes::Reset();

    const std::string watched = Read(dir / "window.jsonl");
    EXPECT_EQ(Read(dir / "headless.jsonl"), watched);
    // One line for each of the three frames asked for, so the equality above cannot come from two
    // empty files.
    EXPECT_EQ(std::count(watched.begin(), watched.end(), '\n'), 3) << watched;
    EXPECT_NE(watched.find("\"phase\":\"PLAY\""), std::string::npos) << "the bot was playing by frame 800: " << watched;
    EXPECT_NE(Read(dir / "window.vrec").find("\n1 size 270 480"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// A person at the window answers the first-start question with the keys (right, left, Return),
// clicks English in the language chooser, opens the title's menu and its shop with clicks, closes
// the shop and then the menu with Escape, and starts with Return (the stage is reached only if each
// did its part). Replayed headless, the recorded keys and clicks do the same in the same
// frames, and the question comes back on its screen for them.
TEST(WindowReplay, APersonsKeysReplayHeadlessToTheSameState) {
    const std::filesystem::path dir = FreshFolder("window-keys");
    const std::vector<std::uint64_t> dumpFrames{300, 600, 900};
    engine::Scenes::Reset();
    {
        // No dialogAnswer is given, unlike in the test above, so the question stays on the screen
        // for the keys.
        engine::SdlBackend window({.offscreen = true, .windowSize = {270, 480}});
        engine::RecordingBackend recorder(window, 3);
        engine::Runtime runtime(recorder, {dir / "player", 3});
        CommandLine options;
        options.seed = 3;
        StartRecording(recorder, options);
        StartGame();
        StateDumpFile dumps(dir / "window.jsonl", dumpFrames);
        // SDL copies the event into its queue, so the local may go at once. The frame run after
        // the push is the one to pick it up.
        auto press = [](SDL_Keycode key) {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.keysym.sym = key;
            SDL_PushEvent(&event);
        };
        // A shown button, or none.
        auto shown = [](const char* name) -> engine::Button* {
            for (const engine::Ref<engine::Button>& button : engine::Button::ShownButtons())
                if (button && button->gameObject().name() == name && button->interactable()) return button.Get();
            return nullptr;
        };
        // A press (or release) of the mouse at a button's centre.
        auto click = [](engine::Button& button, bool down) {
            // Screen points count y upwards from the bottom and SDL counts it downwards from the
            // top, hence the flip by the window's height of 480: y 100 becomes 379, and y 0
            // becomes 479, the last row.
            engine::Canvas& canvas = *button.gameObject().GetComponent<engine::RectTransform>()->rootCanvas();
            const glm::vec2 at = canvas.WorldToScreenPoint(button.transform().position());
            SDL_Event event{};
            event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(at.x);
            event.button.y = 480 - 1 - static_cast<int>(at.y);
            SDL_PushEvent(&event);
        };
        int questionKeys = 0;
        // languageDown marks a click that is pressed but not yet released. languageSeen tells a
        // chooser that has gone from one that has not come yet, as its button is missing in both
        // cases.
        bool languageDown = false, languageSeen = false, languageChosen = false;
        // Frames count from 1, so 0 can stand for not yet.
        std::uint64_t titleFrom = 0;
        // Held over from the frame of the press to the frame of the release.
        engine::Ref<engine::Button> menu;
        std::vector<std::string> backTargets;  // Escape's button with the shop open, and once it closed
        for (std::uint64_t frame = 1; frame <= dumpFrames.back(); ++frame) {
            const bool asked = engine::FindObjectOfType<engine::ChoiceScreen>() != nullptr;
            // English is clicked until the chooser goes (a click while the title fades in is not taken).
            engine::Button* english = shown("Language1");
            languageSeen = languageSeen || english;
            languageChosen = languageSeen && !english;
            // The press falls on a multiple of 20 and the release on the frame after: down at 40,
            // up at 41, and the next try at 60 if the button is still there.
            if (english && (languageDown || frame % 20 == 0)) {
                click(*english, !languageDown);
                languageDown = !languageDown;
            }
            const SceneId scene = SceneManager::IsValid() ? SceneManager::I()->sceneId() : SceneId::None;
            // One key a frame while the question is up. The index moves on only when a key is
            // really pressed, so the final count of 3 proves that all were sent.
            if (asked && questionKeys < 3) press(std::array{SDLK_RIGHT, SDLK_LEFT, SDLK_RETURN}[questionKeys++]);
            // On the title: the menu and its shop opened by clicks, closed by Escape one after the
            // other, then Return until the stage.
            if (languageChosen && !titleFrom) titleFrom = frame;
            if (scene == SceneId::Title && titleFrom) {
                // The steps below count from the frame the chooser went. If that was frame 200,
                // the menu is clicked at 230, the shop at 260, Escape comes at 290 and 320, and
                // Return from 350 on.
                const std::uint64_t at = frame - titleFrom;
                if (at == 30) menu = shown("MenuButton");
                if (at == 60) menu = shown("ShopButton");
                // Even offsets press and odd ones release. If no such button was shown, menu is
                // empty and nothing is clicked.
                if (menu && (at == 30 || at == 31 || at == 60 || at == 61)) click(*menu, at % 2 == 0);
                // Looked up ten frames before each Escape, so the names tell which panel that key
                // is about to close.
                if (at == 80 || at == 110) {
                    engine::Button* back = engine::Shortcuts::Target(engine::Command::Back);
                    backTargets.push_back(back ? back->gameObject().name() : "none");
                }
                if (at == 90 || at == 120) press(SDLK_ESCAPE);
                if (at > 120 && at % 30 == 0) press(SDLK_RETURN);
            }
            // The frame runs after its events are queued, and the dump follows it, so a dumped
            // state includes that frame's input.
            ASSERT_TRUE(runtime.Frame());
            dumps.AfterFrame(frame);
        }
        ASSERT_EQ(dumps.Finish(dumpFrames.back()), 0);
        ASSERT_EQ(questionKeys, 3) << "the question was never shown";
        ASSERT_TRUE(languageChosen) << "the language chooser was never shown";
        EXPECT_EQ(backTargets, (std::vector<std::string>{"CloseButton", "EndButton"})) << "the click opened the shop, Escape closed it";
        ASSERT_TRUE(recorder.Save(dir / "keys.vrec"));
    }
    engine::Scenes::Reset();

    CommandLine replay;
    replay.headless = true;
    replay.replayFile = dir / "keys.vrec";
    replay.atFrames = dumpFrames;
    replay.dumpStateFile = dir / "headless.jsonl";
    engine::HeadlessBackend headless;
    EXPECT_EQ(RunReplay(headless, replay, StartGame), 0);
    engine::Scenes::Reset();

    const std::string watched = Read(dir / "window.jsonl");
    const std::string recording = Read(dir / "keys.vrec");
    EXPECT_EQ(Read(dir / "headless.jsonl"), watched);
    EXPECT_NE(watched.rfind("\"scene\":\"Stage\""), std::string::npos) << "the keys took the player to the stage: " << watched;
    // The recording names what a key does rather than the key itself: Return appears as submit and
    // Escape as back.
    for (const char* key : {" key left", " key right", " key submit", " key back"}) EXPECT_NE(recording.find(key), std::string::npos) << key;
    EXPECT_EQ(recording.find(" dialog "), std::string::npos) << "the question was answered by a key, not from outside";
    std::filesystem::remove_all(dir);
}
#endif

}  // namespace
}  // namespace vellomir
