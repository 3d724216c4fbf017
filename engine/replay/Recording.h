#pragma once
// Recording: one session's input, enough to play it again exactly on the same version: the seed,
// the settings store as it stood before the first frame (the game's save record is one of its
// values), the game's own tags (what kind of session it was), and for each frame that had input:
// its duration where that was not 1/60 s, the game area's size where it changed, the first finger
// where it was down or lifted, the keys' commands, the window's focus where it changed, and the
// dialog answers that came from outside (a fixed answer, the bot's hand; an answer given on the
// question's screen came from the finger or the keys). Frames count from 1, as Time::frameCount does. The text form is in RecordingFormat.h.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

struct RecordedFrame {
    std::uint64_t frame = 0;
    std::optional<double> deltaSeconds;  // the frame's duration, where it was not exactly 1/60 s
    std::optional<glm::ivec2> screenSize;
    std::optional<PointerSample> pointer;
    std::vector<Command> commands;       // the keys' commands of the frame, in ALL_COMMANDS order
    std::optional<bool> focused;         // the window's focus, where it changed (a run pauses without it)
    std::vector<bool> dialogAnswers;     // in the order they arrived (true: the first choice)

    bool IsEmpty() const { return !deltaSeconds && !screenSize && !pointer && commands.empty() && !focused && dialogAnswers.empty(); }
};

struct Recording {
    static constexpr double STEP_SECONDS = 1.0 / 60.0;  // the duration a frame has unless it says otherwise

    std::string version;
    std::uint64_t seed = 0;
    std::map<std::string, std::string> settings;
    std::map<std::string, std::string> tags;
    std::vector<RecordedFrame> frames;  // increasing frame numbers, none empty
    std::uint64_t frameCount = 0;       // frames the session ran
    std::uint64_t markFrame = 0;        // where the part worth watching starts; 0: from the start

    // The input of one frame, or none when it had none.
    const RecordedFrame* Find(std::uint64_t frame) const;
};

}  // namespace engine
