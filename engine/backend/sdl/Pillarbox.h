#pragma once
// Pillarbox: where the game's portrait area lies in the window's output pixels. A window wider
// than 9:16 shows the game 9:16 in the middle with black bars beside it; a taller one gives the
// game the whole window (the game stretches its own layout by its height ratio) up to 9:21, the
// tallest phones the layout is made for; a window taller still gets bars above and below.
#include <glm/glm.hpp>

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // y from the top, as the window counts
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The game area for an output of this many pixels.
PixelRect GameArea(glm::ivec2 output);
// A point of the output (pixels, y from the top) in game pixels with y from the bottom, as Input
// reports touches; clamped to the area.
glm::vec2 ToGamePoint(glm::vec2 outputPoint, const PixelRect& area);
bool Contains(const PixelRect& area, glm::vec2 outputPoint);

}  // namespace engine
