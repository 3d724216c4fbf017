#pragma once
// Input: the touch state of this frame, as a phone platform reports it.
// Positions are in screen pixels with x from the left and y from the BOTTOM edge (the game turns y
// itself). The backend reports the pointer once per frame before any game code runs; phases are
// derived here so every backend counts a finger the same way.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// What the keyboard's and a gamepad's keys ask for besides the finger: Back (Escape, the pad's B),
// Submit (Space, Return), Pause (P, the pad's Start), Left and Right (the arrows: a choice's focus).
enum class Command { Back = 0, Submit = 1, Pause = 2, Left = 3, Right = 4 };
inline constexpr Command ALL_COMMANDS[] = {Command::Back, Command::Submit, Command::Pause, Command::Left, Command::Right};

// One frame's raw pointer: is the first finger down, and where.
struct PointerSample {
    bool down = false;
    glm::vec2 position{0.0f};  // pixels, y from the bottom
    bool cancelled = false;    // the system took the touch away
};

class Input {
public:
    static int touchCount() { return static_cast<int>(s_touches.size()); }
    // Touch number index of this frame; asserts when index is not below touchCount().
    static const Touch& GetTouch(int index);
    static glm::ivec2 screenSize() { return s_screenSize; }
    // The first-finger sample this frame's touches came from (what a recording keeps).
    static const PointerSample& reportedPointer() { return s_reported; }

    // Backend: this frame's first-finger sample; Began on landing, Ended (still counted) on lifting.
    // A position that is not a number or lies more than a screen off the screen is dropped: the
    // finger stays where it was, or does not land.
    static void ReportPointer(const PointerSample& sample);
    // Backend and tests: set this frame's touches exactly (scripted input); implausible ones dropped.
    static void SetTouches(std::vector<Touch> touches);
    static void SetScreenSize(glm::ivec2 pixels) { s_screenSize = pixels; }
    static void Reset();

    // True when the command's key went down in this frame.
    static bool CommandPressed(Command command) { return (s_commands & Bit(command)) != 0; }
    // Backend: a command's key went down.
    static void ReportCommand(Command command) { s_commands |= Bit(command); }
    // Runtime, before the backend reads a frame: last frame's commands are over.
    static void ClearCommands() { s_commands = 0; }

private:
    static inline std::vector<Touch> s_touches;
    static inline glm::ivec2 s_screenSize{720, 1280};
    static inline bool s_wasDown = false;
    static constexpr unsigned Bit(Command command) { return 1u << static_cast<unsigned>(command); }
    static inline unsigned s_commands = 0;
    static inline PointerSample s_reported;
};

}  // namespace engine
