#pragma once
// KeyCommands: which key asks for which command (Input's Command), the same in the desktop window
// and the browser: Escape and Android's back for Back, Space and Return for Submit, P and Pause for
// Pause, the left and right arrows for Left and Right.
#include <optional>

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

std::optional<Command> KeyCommand(SDL_Keycode key);

}  // namespace engine
