#pragma once
// WindowPlacement: where the window was, as the player left it: position, size and full screen,
// kept in the settings store between starts. A remembered place that no display shows any more
// (a monitor unplugged) is not restored: the window opens centred at its fitting size instead.
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace engine {

struct WindowPlace {
    glm::ivec2 position{0, 0};
    glm::ivec2 size{0, 0};
    bool fullscreen = false;

    std::string ToText() const;
    static std::optional<WindowPlace> FromText(const std::string& text);
};

class WindowPlacement {
public:
    // The stored place when a display shows enough of it.
    static std::optional<WindowPlace> Remembered();
    // Stores where the window is (its windowed place, with full screen on or off).
    static void Remember(glm::ivec2 windowedPosition, glm::ivec2 windowedSize, bool fullscreen);
};

}  // namespace engine
