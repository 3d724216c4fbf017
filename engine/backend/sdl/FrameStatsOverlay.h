#pragma once
// FrameStatsOverlay: F3's line of frame figures in the bottom-left corner of the game area: the
// frame's work time, frames per second, and update, draw and present (means of the last second,
// from the running Runtime's FrameStats). Redrawn four times a second so it stays readable.
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/Texture.h"

namespace engine {

class FrameStatsOverlay {
public:
    void Toggle() { m_shown = !m_shown; }
    bool shown() const { return m_shown; }
    // Draws the line over area (pixels of the current target) when shown.
    void Draw(SDL_Renderer* renderer, TextureCache& textures, const SDL_Rect& area);

    // The text the overlay shows for these means (milliseconds) and rate.
    static std::string Line(double workMs, double fps, double updateMs, double drawMs, double presentMs);

private:
    bool m_shown = false;
    int m_framesToRefresh = 0;
    std::shared_ptr<Texture> m_line;
};

}  // namespace engine
