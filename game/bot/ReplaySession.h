#pragma once
// ReplaySession: --record and --replay. A recording keeps what kind of session it was (a bot's
// session starts past the tutorials), so its replay starts the same way; a replay plays exactly the
// recorded frames, from the recorded settings in a fresh temporary folder (never the player's),
// and writes the report the recorded session wrote.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/replay/Recording.h"
#include "engine/replay/RecordingBackend.h"
#include "engine/runtime/Backend.h"
#include "game/app/CommandLine.h"

namespace vellomir {

// Notes the session's kind in the recording and, in the window, gives F12 to the recorder.
void StartRecording(engine::RecordingBackend& recorder, const CommandLine& options);

// The recording in `file`, checked against this version and the frames the options ask for;
// none with the one-line reason in `error`.
std::optional<engine::Recording> LoadRecording(const std::filesystem::path& file, const CommandLine& options,
                                               std::string& error);

// Plays options.replayFile through the backend; startGame registers the game and loads its first
// scene in the replay's runtime. The process exit status (1 with one line on standard error when
// the recording is refused).
int RunReplay(engine::Backend& backend, const CommandLine& options, const std::function<void()>& startGame);

}  // namespace vellomir
