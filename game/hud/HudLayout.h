#pragma once
// HudLayout: the screen-shape arithmetic of the stage HUD, in the 720 x 1280 virtual layout (origin
// at the centre, y up). screen is the size in pixels.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace vellomir::hud_layout {

inline constexpr float VIRTUAL_ASPECT = 1280.0f / 720.0f;  // height over width

// (1280 / 720) / (H / W): 1 on a 16:9 screen, above on wider ones, below on taller ones.
float AspectFactor(glm::vec2 screen);
// How far the HUD's upper parts move up on screens taller than 16:9: 1 up to 16:9, more on taller ones.
float HeightStretch(glm::vec2 screen);
// The stage camera's vertical field of view: 99 degrees up to 16:9, more on taller screens.
float StageFieldOfView(glm::vec2 screen);
// Where the finger marker stands for a touch (pixels, y from the top): inside the touch area's band.
glm::vec2 FingerMarkerPosition(glm::vec2 touchFromTop, glm::vec2 screen);
// The number of decimal digits of a score (1 below 10).
int DecimalDigits(std::int64_t value);
// The x a score flies to so that it lines up with the score display: oneDigitX for one digit,
// perDigit further left for each further digit.
float DigitAlignedX(std::int64_t score, float oneDigitX, float perDigit);

// Where a score pop-up starts (canvas units): between bottom and top, and while it would land on
// one that is already showing (others: their starting points) the nearest free line, a line down
// tried before a line up. A line and a width are a number's size as it holds, at 1.5 times its
// 48-unit text, so stacked numbers do not cover one another.
inline constexpr float POPUP_WIDTH = 150.0f;
inline constexpr float POPUP_LINE = 72.0f;
glm::vec2 SpreadPopup(glm::vec2 at, const std::vector<glm::vec2>& others, float top, float bottom);

}  // namespace vellomir::hud_layout
