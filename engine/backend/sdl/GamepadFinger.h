#pragma once
// GamepadFinger: a game controller as the one finger. The left stick (or the d-pad) moves the
// finger over the game area, A holds it down (so a held A with the stick drags the light), B is
// Back and Start is Pause. The mouse cursor follows the finger so the player sees where it points.
// Controllers may come and go while the game runs.
#include <cstdint>
#include <map>

#include <glm/glm.hpp>

#include "engine/backend/sdl/Pillarbox.h"
#include "engine/backend/sdl/PointerTracker.h"

struct SDL_Window;
typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace engine {

class GamepadFinger {
public:
    // The pointer id the finger has in the tracker.
    static constexpr std::int64_t GAMEPAD = PointerTracker::MOUSE + 1;

    GamepadFinger() = default;
    ~GamepadFinger();
    GamepadFinger(const GamepadFinger&) = delete;
    GamepadFinger& operator=(const GamepadFinger&) = delete;

    // Controller, button and axis events; true when the event was the gamepad's.
    bool HandleEvent(const SDL_Event& event, PointerTracker& pointer, const PixelRect& area);
    // Once a frame: moves the finger by the stick over `seconds`; warps the cursor to it while it moves.
    void Move(double seconds, PointerTracker& pointer, const PixelRect& area, SDL_Window* window, glm::vec2 outputPerWindow);

private:
    std::map<std::int32_t, SDL_GameController*> m_controllers;  // by joystick instance id
    glm::vec2 m_stick{0.0f};  // -1..1 each axis, dead zone removed
    glm::ivec2 m_pad{0, 0};   // d-pad direction
    glm::vec2 m_position{-1.0f};  // output pixels; negative: not placed yet
};

}  // namespace engine
