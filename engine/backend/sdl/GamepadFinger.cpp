/*
 * Turns controller events into presses, moves and releases of one pointer. HandleEvent acts on
 * buttons at once but only records the stick and d-pad; Move, called each frame, turns that record
 * into motion. Both share m_position, which starts negative and is set to the area's centre by
 * whichever needs it first. Opened controllers are closed on removal or in the destructor.
 */
#include "engine/backend/sdl/GamepadFinger.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float DEAD_ZONE = 0.2f;
// Full stick crosses the game area's height in about this many seconds.
constexpr float CROSSING_SECONDS = 1.2f;

// Rescales what lies beyond the dead zone to start from 0, so the finger does not jump as the
// stick leaves it: raw 16384 is about 0.5 and gives (0.5 - 0.2) / 0.8 = 0.375. The clamp catches
// -32768, which falls just below -1.
float Axis(Sint16 raw) {
    float value = std::clamp(raw / 32767.0f, -1.0f, 1.0f);
    float magnitude = std::abs(value);
    return magnitude < DEAD_ZONE ? 0.0f : std::copysign((magnitude - DEAD_ZONE) / (1.0f - DEAD_ZONE), value);
}

glm::vec2 Centre(const PixelRect& area) { return {area.x + area.width * 0.5f, area.y + area.height * 0.5f}; }

}  // namespace

GamepadFinger::~GamepadFinger() {
    for (auto& [id, controller] : m_controllers) SDL_GameControllerClose(controller);
}

bool GamepadFinger::HandleEvent(const SDL_Event& event, PointerTracker& pointer, const PixelRect& area) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                // An added event carries a device index but the removal carries the instance id,
                // so the map is keyed by the latter.
                m_controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
                Log::Info(std::string("Gamepad: ") + (SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "controller") +
                          " connected (stick moves, A touches, B back, Start pause)");
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto found = m_controllers.find(event.cdevice.which); found != m_controllers.end()) {
                SDL_GameControllerClose(found->second);
                m_controllers.erase(found);
                // A controller that is gone sends no button release or stick centring, so the
                // finger is lifted and the direction zeroed here; otherwise it would keep
                // dragging.
                pointer.Release(GAMEPAD, m_position);
                m_stick = glm::vec2(0.0f);
                m_pad = glm::ivec2(0);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) m_stick.x = Axis(event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) m_stick.y = Axis(event.caxis.value);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            if (m_position.x < 0.0f) m_position = Centre(area);
            switch (event.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                    down ? pointer.Press(GAMEPAD, m_position, area) : pointer.Release(GAMEPAD, m_position);
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                    if (down) Input::ReportCommand(Command::Back);
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                    if (down) Input::ReportCommand(Command::Pause);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: m_pad.x = down ? -1 : 0; break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: m_pad.x = down ? 1 : 0; break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP: m_pad.y = down ? -1 : 0; break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: m_pad.y = down ? 1 : 0; break;
                default: break;
            }
            return true;
        }
        default: return false;
    }
}

void GamepadFinger::Move(double seconds, PointerTracker& pointer, const PixelRect& area, SDL_Window* window, glm::vec2 outputPerWindow) {
    glm::vec2 direction = m_stick + glm::vec2(m_pad);
    // With no direction the cursor is not warped, which leaves the mouse free while the stick
    // rests.
    if (direction == glm::vec2(0.0f) || m_controllers.empty()) return;
    if (m_position.x < 0.0f) m_position = Centre(area);
    // An area 1080 pixels high gives 900 pixels a second, or 15 in a frame of 1/60 s. Each axis is
    // clamped on its own, so stick and d-pad together are no faster than either at full.
    float speed = area.height / CROSSING_SECONDS;
    m_position += glm::clamp(direction, -1.0f, 1.0f) * speed * static_cast<float>(seconds);
    m_position = glm::clamp(m_position, glm::vec2(area.x, area.y), glm::vec2(area.x + area.width - 1, area.y + area.height - 1));
    pointer.Move(GAMEPAD, m_position);
    if (window && outputPerWindow.x > 0.0f && outputPerWindow.y > 0.0f) {
        glm::vec2 windowPoint = m_position / outputPerWindow;
        SDL_WarpMouseInWindow(window, static_cast<int>(windowPoint.x), static_cast<int>(windowPoint.y));
    }
}

}  // namespace engine
