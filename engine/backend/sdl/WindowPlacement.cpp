/*
 * Saves the window's place as one line of five numbers in the settings store and reads it back.
 * Remembered gives a place only if the text parses, the size is plausible and a connected display
 * still shows enough of the title strip.
 */
#include "engine/backend/sdl/WindowPlacement.h"

#include <sstream>

#include <SDL.h>

#include "engine/runtime/Preference.h"

namespace engine {
namespace {

const Preference<std::string> WINDOW_PLACE{"Window.Place", "", "x y width height fullscreen of the window at the last exit"};

// At least this much of the window's title area must be on a display for the place to be kept.
constexpr int VISIBLE_MARGIN = 64;

bool OnSomeDisplay(const WindowPlace& place) {
    // Only the top strip counts, as the part a player can drag. At x 1900 on a display 1920 wide,
    // 20 pixels show, fewer than 64, so the place is refused; at y -40, 24 rows show, fewer than
    // the 32 required.
    SDL_Rect title{place.position.x, place.position.y, place.size.x, VISIBLE_MARGIN};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds, overlap;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_IntersectRect(&title, &bounds, &overlap) &&
            overlap.w >= VISIBLE_MARGIN && overlap.h >= VISIBLE_MARGIN / 2)
            return true;
    }
    return false;
}

}  // namespace

std::string WindowPlace::ToText() const {
    std::ostringstream text;
    text << position.x << ' ' << position.y << ' ' << size.x << ' ' << size.y << ' ' << (fullscreen ? 1 : 0);
    return text.str();
}

std::optional<WindowPlace> WindowPlace::FromText(const std::string& text) {
    std::istringstream in(text);
    WindowPlace place;
    int fullscreen = 0;
    // "100 80 540 960 0" is a windowed place; the empty default fails here and means nothing is
    // remembered.
    if (!(in >> place.position.x >> place.position.y >> place.size.x >> place.size.y >> fullscreen)) return std::nullopt;
    if (place.size.x <= 0 || place.size.y <= 0 || place.size.x > 65535 || place.size.y > 65535) return std::nullopt;
    place.fullscreen = fullscreen != 0;
    return place;
}

std::optional<WindowPlace> WindowPlacement::Remembered() {
    std::optional<WindowPlace> place = WindowPlace::FromText(WINDOW_PLACE.Get());
    if (place && !OnSomeDisplay(*place)) return std::nullopt;
    return place;
}

void WindowPlacement::Remember(glm::ivec2 windowedPosition, glm::ivec2 windowedSize, bool fullscreen) {
    WindowPlace place{windowedPosition, windowedSize, fullscreen};
    // Compared as text first, so an unchanged place causes no write to the settings.
    if (place.ToText() != WINDOW_PLACE.Get()) WINDOW_PLACE.Set(place.ToText());
}

}  // namespace engine
