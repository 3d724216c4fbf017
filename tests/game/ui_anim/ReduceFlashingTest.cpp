// With "reduce flashing" the bonus rainbow crawls in pastel and blinks stay bright and slow.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui_anim/ColorAnimRainbow.h"
#include "game/ui_anim/ReduceFlashing.h"
#include "game/ui_anim/UISinCurveAlphaAnim.h"

namespace vellomir {
namespace {

class ReduceFlashing : public ::testing::Test {
protected:
    // The order matters: the runtime uses the folder's path and the backend, and members are
    // destroyed in reverse, so it goes before both.
    engine::TemporaryFolder folder{"vellomir-flashing"};
    engine::HeadlessBackend backend;
    engine::Runtime runtime{backend, {folder.path(), 1}};
};

TEST_F(ReduceFlashing, TheRainbowCrawlsInPastelAndBlinksStayBrightAndSlow) {
    auto& colours = engine::GameObject::Create("Rainbow");
    auto& text = colours.AddComponent<engine::Text>();
    auto& rainbow = colours.AddComponent<ColorAnimRainbow>();
    rainbow.m_totalTime = 0.25f;
    auto& blinking = engine::GameObject::Create("Blink");
    auto& image = blinking.AddComponent<engine::Image>();
    auto& blink = blinking.AddComponent<UISinCurveAlphaAnim>();
    blink.m_totalTime = 0.8f;
    blink.m_minAlpha = 0.2f;

    // Runs the frames and returns the lowest alpha seen. These frames also move the rainbow on, so
    // each call is one second for both animations.
    auto darkest = [&](int frames) {
        float alpha = 1.0f;
        for (int i = 0; i < frames; ++i) {
            runtime.Frame();
            alpha = std::min(alpha, image.color().a);
        }
        return alpha;
    };
    EXPECT_LT(darkest(60), 0.25f) << "as designed, the blink dips deep";
    // Four steps of 0.25 s fit in the second; 3 is enough, in case rounding leaves the last one
    // unfinished.
    EXPECT_GE(rainbow.m_idx1, 3) << "and the rainbow changes colour four times a second";

    REDUCE_FLASHING.Set(true);
    // Back to the first colour, so the index read below counts only steps taken with the setting
    // on.
    rainbow.m_idx1 = 0;
    rainbow.m_idx2 = 1;
    rainbow.m_time = 0.0f;
    // m_minAlpha is still 0.2; the setting alone holds the alpha at 0.6 or above.
    EXPECT_GE(darkest(60), 0.6f - 1e-4f);
    EXPECT_EQ(rainbow.m_idx1, 0) << "a second is not yet one colour's step";
    const engine::Color shown = text.color();
    EXPECT_GE(std::min({shown.r, shown.g, shown.b}), GENTLE_PASTEL - 1e-4f) << "pastel: no channel goes dark";
}

}  // namespace
}  // namespace vellomir
