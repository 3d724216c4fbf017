/*
 * Translates SDL pointer events into Press, Move and Release calls on the tracker, with positions
 * in output pixels. Which pointer counts as the first finger is left to the tracker.
 */
#include "engine/backend/sdl/PointerEvents.h"

namespace engine {

bool FeedPointerEvent(PointerTracker& pointer, const SDL_Event& event, const PixelRect& area, glm::vec2 output,
                      glm::vec2 windowToOutput) {
    // With a scale of 2, window point 100 becomes output pixel 200.
    auto mouseAt = [&](int x, int y) { return glm::vec2(x, y) * windowToOutput; };
    // A finger at 0.5 on an output 1080 wide lands at pixel 540.
    auto fingerAt = [&] { return glm::vec2(event.tfinger.x, event.tfinger.y) * output; };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                pointer.Press(PointerTracker::MOUSE, mouseAt(event.button.x, event.button.y), area);
            // Other buttons and touch copies also return true: they are pointer events, even
            // though the tracker hears nothing of them.
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                pointer.Release(PointerTracker::MOUSE, mouseAt(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) pointer.Move(PointerTracker::MOUSE, mouseAt(event.motion.x, event.motion.y));
            return true;
        case SDL_FINGERDOWN:
            // The finger's id becomes the owner key, which keeps it apart from the mouse and from
            // other fingers.
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) pointer.Press(event.tfinger.fingerId, fingerAt(), area);
            return true;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) pointer.Move(event.tfinger.fingerId, fingerAt());
            return true;
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) pointer.Release(event.tfinger.fingerId, fingerAt());
            return true;
        default: return false;
    }
}

}  // namespace engine
