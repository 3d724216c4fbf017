/*
 * Checks two components that adapt a UI object to the screen's shape, measured against 720 × 1280:
 * one moves an object sideways on wider screens, the other enlarges it on taller ones. Each case
 * sets the screen size, builds both objects under a canvas and runs one frame before reading the
 * results.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui_anim/ImageAcceptAnchor.h"
#include "game/ui_anim/ImageAcceptScaler.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

struct ScreenCase {
    glm::ivec2 screen;
    float anchoredX;      // x = 100 before
    glm::vec2 scaledSize;  // 100 × 200 before
};

TEST(ScreenAdapters, MoveOutwardOnWideScreensAndGrowOnTallOnes) {
    // Results are cut to whole units, not rounded: 100 × 1.21875 = 121.875 gives 121, and 200 ×
    // 1.21875 = 243.75 gives 243.
    const ScreenCase cases[] = {
        {{720, 1280}, 100.0f, {100.0f, 200.0f}},   // the reference shape: unchanged
        {{1200, 1600}, 133.0f, {100.0f, 200.0f}},  // 3:4, wider: f = 1.333
        {{900, 1950}, 100.0f, {121.0f, 243.0f}},   // 9:19.5, taller: f = 1.21875
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.y);
        testing_support::ManualFrame frame;
        engine::Input::SetScreenSize(c.screen);
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& anchored = engine::GameObject::Create("Side", &canvas.transform());
        anchored.transform().SetLocalPosition({100.0f, 7.0f, 0.0f});
        anchored.AddComponent<ImageAcceptAnchor>();
        auto& scaled = engine::GameObject::Create("Back", &canvas.transform());
        engine::EnsureRectTransform(scaled).SetSize({100.0f, 200.0f});
        scaled.AddComponent<ImageAcceptScaler>();
        frame.Run();
        EXPECT_EQ(anchored.transform().localPosition().x, c.anchoredX);
        EXPECT_EQ(anchored.transform().localPosition().y, 7.0f);
        EXPECT_EQ(engine::EnsureRectTransform(scaled).size(), c.scaledSize);
    }
    // The screen size is static and outlives the test, so the reference shape is put back for
    // whatever runs next.
    engine::Input::SetScreenSize({720, 1280});
}

}  // namespace
}  // namespace vellomir
