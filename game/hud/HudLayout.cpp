/*
 * Converts between real screen shapes and the 720 x 1280 layout, and places markers and numbers
 * within it. The functions are pure: they keep no state and depend only on their arguments, so
 * they can be called in any order.
 */
#include "game/hud/HudLayout.h"

#include <algorithm>
#include <cmath>

namespace vellomir::hud_layout {

float AspectFactor(glm::vec2 screen) { return VIRTUAL_ASPECT / (screen.y / screen.x); }

float HeightStretch(glm::vec2 screen) { return (1.0f - std::min(AspectFactor(screen), 1.0f)) * 0.5f + 1.0f; }

float StageFieldOfView(glm::vec2 screen) {
    const float taller = std::max((screen.y / screen.x) / VIRTUAL_ASPECT, 1.0f);
    // Half of the extra height counts: at 1080 x 2400, taller is 1.25, giving 1.125 * 99 = 111.375
    // degrees.
    return ((taller - 1.0f) * 0.5f + 1.0f) * 99.0f;
}

glm::vec2 FingerMarkerPosition(glm::vec2 touchFromTop, glm::vec2 screen) {
    const float x = std::clamp(touchFromTop.x * 720.0f / screen.x - 360.0f, -295.0f, 295.0f);
    // 0 on a 16:9 screen, negative on taller ones: the band follows the lower edge down.
    const float e = (1280.0f - 1280.0f * ((screen.y / screen.x) / VIRTUAL_ASPECT)) * 0.5f;
    // At 1080 x 2400, e is -160, so the band runs from -700 to -350.
    const float y = std::clamp(640.0f - touchFromTop.y * 1280.0f / screen.y, e - 540.0f, e - 190.0f);
    return {x, y};
}

int DecimalDigits(std::int64_t value) {
    int digits = 1;
    for (value = value < 0 ? -value : value; value >= 10; value /= 10) ++digits;
    return digits;
}

float DigitAlignedX(std::int64_t score, float oneDigitX, float perDigit) {
    return oneDigitX - perDigit * static_cast<float>(DecimalDigits(score) - 1);
}

glm::vec2 SpreadPopup(glm::vec2 at, const std::vector<glm::vec2>& others, float top, float bottom) {
    const glm::vec2 p(at.x, std::clamp(at.y, bottom, top));
    auto free = [&](glm::vec2 q) {
        return q.y >= bottom && q.y <= top && std::none_of(others.begin(), others.end(), [&](glm::vec2 o) {
                   return std::abs(q.x - o.x) < POPUP_WIDTH && std::abs(q.y - o.y) < POPUP_LINE;
               });
    };
    // An entry can block at most two lines, as the distance test is strict. With n entries, 2n + 1
    // lines are tried, so the search fails only when the bounds rule lines out.
    for (std::size_t lines = 0; lines <= others.size(); ++lines) {
        const float step = POPUP_LINE * static_cast<float>(lines);
        if (free({p.x, p.y - step})) return {p.x, p.y - step};
        if (free({p.x, p.y + step})) return {p.x, p.y + step};
    }
    return p;  // every line taken: one number covers another rather than the HUD
}

}  // namespace vellomir::hud_layout
