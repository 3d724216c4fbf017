#pragma once
// Shortcuts: the keyboard's and a gamepad's commands (Input::CommandPressed) press the buttons that
// answer them (Button::AnswerCommand), so a key does exactly what a finger on the button would.
// A button counts only while a finger could press it: active, interactable, and not covered by
// anything at its centre. When several could, the topmost wins. Escape (Back) with no back button
// in reach presses a Pause button, so it pauses a run.
#include "engine/input/Input.h"

namespace engine {

class Button;

class Shortcuts {
public:
    // Presses the buttons of this frame's commands; the event system calls it once a frame.
    static void Process();
    // The button a command would press now, or none.
    static Button* Target(Command command);
};

}  // namespace engine
