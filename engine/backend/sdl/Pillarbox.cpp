/*
 * Works out the game's rectangle from the output size, then maps or tests output points against
 * it, keeping no state.
 */
#include "engine/backend/sdl/Pillarbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect GameArea(glm::ivec2 output) {
    if (output.x <= 0 || output.y <= 0) return {};
    // Wider than 9:16 (compared without rounding): bars left and right.
    if (static_cast<long long>(output.x) * 16 > static_cast<long long>(output.y) * 9) {
        // For 1920x1080 the width is 607.5, rounded to 608, and the left bar is 656 pixels.
        int width = static_cast<int>(std::lround(output.y * 9.0 / 16.0));
        return {(output.x - width) / 2, 0, width, output.y};
    }
    // Taller than 9:21: bars above and below.
    if (static_cast<long long>(output.y) * 9 > static_cast<long long>(output.x) * 21) {
        int height = static_cast<int>(std::lround(output.x * 21.0 / 9.0));
        return {0, (output.y - height) / 2, output.x, height};
    }
    return {0, 0, output.x, output.y};
}

glm::vec2 ToGamePoint(glm::vec2 outputPoint, const PixelRect& area) {
    float x = std::clamp(outputPoint.x - static_cast<float>(area.x), 0.0f, static_cast<float>(area.width));
    float yFromTop = std::clamp(outputPoint.y - static_cast<float>(area.y), 0.0f, static_cast<float>(area.height));
    // The clamp includes the far edges, so x may equal the width and y the height, whereas
    // Contains leaves out the right and bottom edges.
    return {x, static_cast<float>(area.height) - yFromTop};
}

bool Contains(const PixelRect& area, glm::vec2 p) {
    return p.x >= area.x && p.y >= area.y && p.x < area.x + area.width && p.y < area.y + area.height;
}

}  // namespace engine
