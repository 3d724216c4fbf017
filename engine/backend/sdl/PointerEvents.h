#pragma once
// PointerEvents: SDL's mouse and finger events as the one finger of a PointerTracker. Only real
// events count: SDL's mouse copies of touches and touch copies of the mouse are skipped.
#include <SDL.h>

#include <glm/glm.hpp>

#include "engine/backend/sdl/Pillarbox.h"
#include "engine/backend/sdl/PointerTracker.h"

namespace engine {

// Feeds one event to the tracker; false when it is no pointer event. Mouse positions come in window
// points, so windowToOutput scales them to output pixels (HiDPI); fingers come as fractions of the output.
bool FeedPointerEvent(PointerTracker& pointer, const SDL_Event& event, const PixelRect& area, glm::vec2 output,
                      glm::vec2 windowToOutput);

}  // namespace engine
