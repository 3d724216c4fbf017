/*
 * Prepares recordings and plays them back through an ordinary play session. LoadRecording reads
 * and parses the file and refuses one that does not fit this program or the frames asked for,
 * before anything is started. RunReplay then builds a temporary folder from the recorded settings,
 * wraps the real backend in one that replays, creates the runtime on top, starts the game and
 * hands over to RunPlaySession.
 */
#include "game/bot/ReplaySession.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/replay/RecordingFormat.h"
#include "engine/replay/ReplayBackend.h"
#include "engine/replay/ReplayFolder.h"
#include "engine/runtime/Runtime.h"
#include "game/bot/PlaySession.h"

namespace vellomir {
namespace {

constexpr const char* SESSION_TAG = "session";
constexpr const char* BOT_SESSION = "autoplay";

}  // namespace

void StartRecording(engine::RecordingBackend& recorder, const CommandLine& options) {
    recorder.SetTag(SESSION_TAG, options.autoplay ? BOT_SESSION : "play");
    if (!options.headless) recorder.EnableSaveKey();
}

std::optional<engine::Recording> LoadRecording(const std::filesystem::path& file, const CommandLine& options,
                                               std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot read it";
        return std::nullopt;
    }
    engine::ParsedRecording parsed = engine::ParseRecording(text.str());
    if (!parsed.recording) {
        error = parsed.error;
        return std::nullopt;
    }
    const engine::Recording& recording = *parsed.recording;
    // The versions must match exactly; an older or newer recording is refused alike.
    if (recording.version != engine::Platform::Version()) {
        error = "it was recorded by version " + recording.version + "; this is version " + engine::Platform::Version();
        return std::nullopt;
    }
    const std::string end = " is beyond the recording's end (" + std::to_string(recording.frameCount) + " frames)";
    // The last frame itself is allowed: with 600 recorded frames, 600 passes and 601 is refused.
    if (options.frames && *options.frames > recording.frameCount) {
        error = "--frames " + std::to_string(*options.frames) + end;
        return std::nullopt;
    }
    for (std::uint64_t frame : options.atFrames)
        if (frame > recording.frameCount) {
            error = "--at-frame " + std::to_string(frame) + end;
            return std::nullopt;
        }
    return parsed.recording;
}

int RunReplay(engine::Backend& backend, const CommandLine& options, const std::function<void()>& startGame) {
    std::string error;
    std::optional<engine::Recording> recording = LoadRecording(*options.replayFile, options, error);
    if (!recording) {
        std::fprintf(stderr, "vellomir: cannot replay %s: %s\n", options.replayFile->string().c_str(), error.c_str());
        return 1;
    }
    // Declared before the runtime that is given its path, so it is destroyed after that runtime on
    // return.
    engine::ReplayFolder folder(recording->settings);
    if (!folder.ok()) {
        std::fprintf(stderr, "vellomir: cannot replay: no temporary data folder could be made\n");
        return 1;
    }
    CommandLine session = options;
    // Without --frames the whole recording plays. Setting a limit here in every case also keeps
    // RunPlaySession from choosing one from the dump frames.
    session.frames = options.frames.value_or(recording->frameCount);
    // The recorded seed replaces the one from the command line, since another seed would draw
    // different numbers from the ones the session was recorded with.
    session.seed = recording->seed;
    // The window keeps the recorded pace (times --speed); headless runs as fast as it can.
    std::optional<double> pace = options.headless ? std::nullopt : std::optional<double>(options.replaySpeed.value_or(1.0));
    // The recording is moved away here, so its settings, frame count and seed have to be read
    // above this line.
    engine::ReplayBackend replay(backend, std::move(*recording), pace);
    engine::Runtime runtime(replay, {folder.path(), session.seed});
    // The runtime has to exist first, because the game is registered and its first scene loaded in
    // it.
    startGame();
    engine::Log::Info("Replay: " + std::to_string(*session.frames) + " frames from " + options.replayFile->string());
    int status = RunPlaySession(runtime, backend, session);
    // Leftover answers only log a warning; the exit status stays that of the session.
    if (replay.unusedAnswers() > 0)
        engine::Log::Warning("Replay: " + std::to_string(replay.unusedAnswers()) +
                             " recorded dialog answers were never asked for: the replay went another way than the session");
    return status;
}

}  // namespace vellomir
