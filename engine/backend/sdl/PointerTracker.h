#pragma once
// PointerTracker: mouse and touch as one first finger. The backend feeds it real events only (SDL's
// mouse-from-touch and touch-from-mouse copies are filtered before), in output pixels; once per
// frame it gives the sample for Input. A press and release inside one frame still shows: down this
// frame, up the next. A press only counts inside the game area; a held finger may leave it.
#include <cstdint>
#include <limits>
#include <optional>

#include <glm/glm.hpp>

#include "engine/backend/sdl/Pillarbox.h"
#include "engine/input/Input.h"

namespace engine {

class PointerTracker {
public:
    // Pointer kinds: the mouse, or a finger by its id.
    static constexpr std::int64_t MOUSE = std::numeric_limits<std::int64_t>::min();

    void Press(std::int64_t pointer, glm::vec2 outputPoint, const PixelRect& area);
    void Move(std::int64_t pointer, glm::vec2 outputPoint);
    void Release(std::int64_t pointer, glm::vec2 outputPoint);
    // The system took the touch away (the window lost focus).
    void Cancel();
    // This frame's sample in game pixels (y from the bottom).
    PointerSample Sample(const PixelRect& area);

private:
    std::optional<std::int64_t> m_owner;  // the pointer that is the first finger
    glm::vec2 m_position{0.0f};
    bool m_down = false;
    bool m_pressReported = false;   // a sample has shown the current press
    bool m_releasePending = false;  // pressed and released within one frame
    bool m_cancelPending = false;
};

}  // namespace engine
