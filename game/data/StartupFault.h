#pragma once
// StartupFault: a fault in the shipped data that the game cannot play past (a missing table, an empty
// Stage table, a saved upgrade level the Store table cannot price). Found while the application
// starts; the start routine then stops before ready, and the program ends with a non-zero status.
// Playing on would only fail later, far from the cause, so the message names the resource and the row.
//
// One report for the whole process: the program reads it after the runtime has stopped.
#include <optional>
#include <string>

namespace vellomir {

class StartupFault {
public:
    // Writes the message as an error line and keeps it if it is the first since the last Clear.
    static void Raise(std::string message);
    // The first fault raised, or none.
    static const std::optional<std::string>& Message() { return s_message; }
    static bool IsRaised() { return s_message.has_value(); }
    // Forgets the fault (for a new start in the same process, and for tests).
    static void Clear() { s_message.reset(); }

private:
    static inline std::optional<std::string> s_message;
};

}  // namespace vellomir
