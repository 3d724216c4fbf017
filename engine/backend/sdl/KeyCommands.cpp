/*
 * A stateless lookup from SDL key code to command; a key without a case gives nullopt, so the
 * caller can tell it from a command.
 */
#include "engine/backend/sdl/KeyCommands.h"

namespace engine {

std::optional<Command> KeyCommand(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Command::Back;
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Command::Submit;
        case SDLK_p:
        case SDLK_PAUSE: return Command::Pause;
        case SDLK_LEFT: return Command::Left;
        case SDLK_RIGHT: return Command::Right;
        default: return std::nullopt;
    }
}

}  // namespace engine
