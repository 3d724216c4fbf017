/*
 * Checks the HUD's placement arithmetic by plain calls with fixed numbers, with no scene, runtime
 * or renderer set up. The cases cover screen-shape scaling, the finger marker's band, digit
 * alignment and the spreading of score popups.
 */
#include <gtest/gtest.h>

#include "game/hud/HudLayout.h"

namespace vellomir {
namespace {

using namespace hud_layout;

TEST(HudLayout, StretchAndFieldOfViewByScreenShape) {
    // At 720 canvas units across, 900 x 1950 is 1560 high, 280 more than 1280. The expected
    // stretch equals 1 + 140/1560, and the field of view 99 * (1 + 1.21875) / 2. The wider 3:4
    // screen keeps the 9:16 values.
    const struct {
        const char* shape;
        glm::vec2 screen;
        float stretch, fov;
    } cases[] = {
        {"9:16", {1080, 1920}, 1.0f, 99.0f},
        {"9:19.5", {900, 1950}, 1.0897436f, 109.828125f},
        {"3:4", {1200, 1600}, 1.0f, 99.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        EXPECT_NEAR(HeightStretch(c.screen), c.stretch, 1e-5f);
        EXPECT_NEAR(StageFieldOfView(c.screen), c.fov, 1e-3f);
    }
}

TEST(HudLayout, FingerMarkerKeepsToTheTouchAreaBand) {
    const glm::vec2 phone{720, 1280};
    // Touch y grows downwards while the result is centred with y up: 640 - 1000 = -360.
    EXPECT_EQ(FingerMarkerPosition({360, 1000}, phone), glm::vec2(0, -360));
    EXPECT_EQ(FingerMarkerPosition({0, 100}, phone), glm::vec2(-295, -190));  // upper half: top of the band
    // The raw point (360, -640) is held at the band's right and lower limits.
    EXPECT_EQ(FingerMarkerPosition({720, 1280}, phone), glm::vec2(295, -540));
    // On a taller screen the band moves down with the lower edge: e = -140.
    EXPECT_NEAR(FingerMarkerPosition({450, 0}, {900, 1950}).y, -330.0f, 1e-3f);
}

TEST(HudLayout, ScoresLineUpByTheirDigits) {
    EXPECT_EQ(DecimalDigits(0), 1);
    EXPECT_EQ(DecimalDigits(9), 1);
    EXPECT_EQ(DecimalDigits(10), 2);
    EXPECT_EQ(DigitAlignedX(5, 115, 15), 115);
    // Five digits move the start four steps of 15 left: 115 - 4 * 15 = 55.
    EXPECT_EQ(DigitAlignedX(12345, 115, 15), 55);
}

}  // namespace
}  // namespace vellomir

TEST(HudLayout, ScorePopupsStayBetweenTheBarsAndSpreadWhenTheyLandTogether) {
    using vellomir::hud_layout::POPUP_LINE;
    using vellomir::hud_layout::SpreadPopup;
    constexpr float TOP = 470.0f, BOTTOM = -110.0f;
    struct Case {
        const char* name;
        glm::vec2 at;
        std::vector<glm::vec2> others;
        glm::vec2 expected;
    };
    // Clamping comes before the overlap check, so 600 becomes 470 and then meets the popup already
    // there. From 110, a line down would still be less than a line from 100, hence up; on an exact
    // tie down wins, unless that leaves the range.
    const Case cases[] = {
        {"alone", {10.0f, 100.0f}, {}, {10.0f, 100.0f}},
        {"kept under the top bar", {10.0f, 600.0f}, {}, {10.0f, TOP}},
        {"kept over the combo", {10.0f, -300.0f}, {}, {10.0f, BOTTOM}},
        {"beside another: no change", {200.0f, 100.0f}, {{10.0f, 100.0f}}, {200.0f, 100.0f}},
        {"on another: a line down", {30.0f, 100.0f}, {{10.0f, 100.0f}}, {30.0f, 100.0f - POPUP_LINE}},
        {"just above another: the nearer free line, up", {30.0f, 110.0f}, {{10.0f, 100.0f}}, {30.0f, 110.0f + POPUP_LINE}},
        {"on a stack of two: the free line above", {10.0f, 100.0f}, {{10.0f, 100.0f}, {10.0f, 100.0f - POPUP_LINE}},
         {10.0f, 100.0f + POPUP_LINE}},
        {"on a stack of two going up: the line below", {10.0f, 100.0f}, {{10.0f, 100.0f}, {10.0f, 100.0f + POPUP_LINE}},
         {10.0f, 100.0f - POPUP_LINE}},
        {"on another at the bottom: a line up", {10.0f, BOTTOM}, {{10.0f, BOTTOM}}, {10.0f, BOTTOM + POPUP_LINE}},
        {"on another under the top bar: a line down", {10.0f, 600.0f}, {{10.0f, TOP}}, {10.0f, TOP - POPUP_LINE}},
    };
    for (const Case& c : cases) EXPECT_EQ(SpreadPopup(c.at, c.others, TOP, BOTTOM), c.expected) << c.name;
}
