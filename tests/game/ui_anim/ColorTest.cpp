/*
 * Checks two ways of colouring a graphic: a ratio mapped through thresholds, set directly by a
 * call, and a rainbow that blends between neighbouring table colours as frames pass. The rainbow's
 * state is a pair of indices and a time, which the tests read and also overwrite to start from a
 * chosen colour. Alpha is checked apart from the RGB channels, since whether it survives depends
 * on the component and its flag.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui_anim/ColorAnimRainbow.h"
#include "game/ui_anim/UIColorChange.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

void ExpectRgb(engine::Color actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
}

TEST(UIColorChange, ThresholdsShadeWhiteToYellowToRedAndKeepAlpha) {
    testing_support::ManualFrame frame;
    auto& object = engine::GameObject::Create("Frame");
    auto& image = object.AddComponent<engine::Image>();
    auto& change = object.AddComponent<UIColorChange>();
    change.m_image = &image;
    // Blue fades from 1 to 0 between ratios 0.5 and 0.3, then green falls from 1 to 64/255 between
    // 0.3 and 0.1 and stays there. At 0.2 green is halfway: (1 + 0.2509804) / 2 = 0.6254902.
    const struct {
        float ratio;
        glm::vec3 rgb;
    } cases[] = {
        {1.0f, {1, 1, 1}},   {0.5f, {1, 1, 1}},         {0.4f, {1, 1, 0.5f}},
        {0.3f, {1, 1, 0}},   {0.2f, {1, 0.6254902f, 0}}, {0.1f, {1, 0.2509804f, 0}},
        {0.0f, {1, 0.2509804f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        // Black before each case, so a colour left by the previous ratio cannot pass for this one.
        image.SetColor({0.0f, 0.0f, 0.0f, 0.3f});
        change.SetRatio(c.ratio);
        ExpectRgb(image.color(), c.rgb);
        EXPECT_EQ(image.color().a, 0.3f);
    }
}

class Rainbow : public ::testing::Test {
protected:
    testing_support::ManualFrame frame;
    engine::GameObject& object = engine::GameObject::Create("Rainbow");
};

TEST_F(Rainbow, StepsThroughTheTableOncePerTotalTime) {
    auto& text = object.AddComponent<engine::Text>();
    auto& rainbow = object.AddComponent<ColorAnimRainbow>();
    rainbow.m_totalTime = 0.5f;
    text.SetColor({1, 1, 1, 0.25f});
    frame.Run(15);  // halfway from red to orange
    ExpectRgb(text.color(), {1.0f, 0.25f, 0.0f});
    EXPECT_EQ(text.color().a, 1.0f);  // the table's alpha without the keep-alpha flag
    // 31 frames are about 0.517 s, clearly past the 0.5 s step, so rounding at the boundary cannot
    // decide the result.
    frame.Run(16);
    EXPECT_EQ(rainbow.m_idx1, 1);
    EXPECT_EQ(rainbow.m_idx2, 2);
    rainbow.m_idx1 = 5;
    rainbow.m_idx2 = 0;  // magenta wraps round to red
    // With the time cleared, 15 frames are again half a step, and blue falls from 1 to 0.5.
    rainbow.m_time = 0.0f;
    frame.Run(15);
    ExpectRgb(text.color(), {1.0f, 0.0f, 0.5f});
}

TEST_F(Rainbow, KeepAlphaOnAnImageOnlyObject) {
    auto& image = object.AddComponent<engine::Image>();
    auto& rainbow = object.AddComponent<ColorAnimRainbow>();
    rainbow.m_isNotAlpha = true;
    image.SetColor({1, 1, 1, 0.4f});
    frame.Run(3);
    EXPECT_EQ(image.color().a, 0.4f);
    // Green must have left its starting 1, which shows that the colour was written while the alpha
    // was kept.
    EXPECT_LT(image.color().g, 1.0f);
}

TEST_F(Rainbow, EndRainbowFreezesTheColourAndStartRainbowResumes) {
    auto& image = object.AddComponent<engine::Image>();
    auto& rainbow = object.AddComponent<ColorAnimRainbow>();
    rainbow.EndRainbow();  // stopped before its first frame, as the HUD does
    image.SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    frame.Run(10);
    ExpectRgb(image.color(), {0.1f, 0.2f, 0.3f});
    rainbow.StartRainbow();
    frame.Run();
    EXPECT_TRUE(rainbow.enabled());
    EXPECT_NEAR(image.color().r, 1.0f, 1e-5f);  // red, starting the cycle
}

}  // namespace
}  // namespace vellomir
