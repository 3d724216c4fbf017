#pragma once
// RecordingFormat: a Recording as text, one line per fact, fields separated by single spaces:
//
//   vellomir-recording 1              the format and its revision
//   version 0.1.0                     the game's version (a replay needs the same)
//   seed 7
//   tag session autoplay              the game's own facts about the session, any number
//   setting KEY VALUE                 the settings store before the first frame, one line a value
//   mark 3601                         optional: where the part worth watching starts
//   12 down 360 320.5                 one line a frame with input: its number, then its items:
//   13 dt 0.0171 up 360 320.5 key submit focus out dialog yes
//   end 4000 check 9f86d081884c7d65   frames the session ran; FNV-1a 64 of every line above
//
// Frame items: `dt S` the frame's duration in seconds where it is not 1/60; `size W H` the game
// area in pixels where it changed; `down X Y`, `up X Y` or `cancel X Y` the first finger (pixels,
// y from the bottom) where it was down, lifted or taken away; `key back|submit|pause|left|right` a
// key's command; `focus in|out` the window's focus where it changed; `dialog yes|no` an answer that
// arrived. Numbers are written so they read back exactly. Keys and values escape '%', spaces and
// control characters as %XX. Lines may end in CRLF.
#include <optional>
#include <string>
#include <string_view>

#include "engine/replay/Recording.h"

namespace engine {

std::string WriteRecording(const Recording& recording);

struct ParsedRecording {
    std::optional<Recording> recording;
    std::string error;  // one line saying what is wrong, when there is no recording
};
ParsedRecording ParseRecording(std::string_view text);

}  // namespace engine
