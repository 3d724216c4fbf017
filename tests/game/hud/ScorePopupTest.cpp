/*
 * Checks a score popup that writes its number, grows from nothing, holds in place, then flies to
 * the score it adds to and disables itself. StartAnim sets the text and the zero scale at once,
 * the manual frames move the animation on, and the callback reports the bonus flag on arrival. A
 * callback still waiting when a new animation starts is run first, so no score is lost.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/hud/UIEnemyScoreText.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

class ScorePopup : public ::testing::Test {
protected:
    ScorePopup() { engine::Input::SetScreenSize({720, 1280}); }

    testing_support::ManualFrame frame;
    engine::GameObject& object = engine::GameObject::Create("EnemyScore");
    engine::Text& text = object.AddComponent<engine::Text>();
    UIEnemyScoreText& popup = object.AddComponent<UIEnemyScoreText>();
};

TEST_F(ScorePopup, FliesIntoTheScoreItAddsToAndReportsItsBonusFlag) {
    // The normal target depends on the digit count: one digit ends at x 115 and five at 55, which
    // is 15 less for each further digit. The bonus case with the same 12345 ends at x 0 instead.
    const struct {
        int score;
        bool isBonus;
        glm::vec3 target;
    } cases[] = {
        {5, false, {115.0f, 607.0f, 0.0f}},
        {12345, false, {55.0f, 607.0f, 0.0f}},
        {12345, true, {0.0f, 543.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        std::optional<bool> reported;
        glm::vec3 whereOnArrival{0.0f};
        // A finished popup leaves itself disabled, so the later cases need this before the same
        // component can run again.
        popup.SetEnabled(true);
        popup.StartAnim(c.score, {-100.0f, -200.0f, 0.0f}, c.isBonus, [&](bool isBonus) {
            reported = isBonus;
            whereOnArrival = object.transform().localPosition();
        });
        EXPECT_EQ(text.text(), std::to_string(c.score));
        EXPECT_EQ(object.transform().localScale(), glm::vec3(0.0f, 0.0f, 1.0f));
        frame.Run(20);  // grown and settled, holding
        EXPECT_EQ(object.transform().localScale(), glm::vec3(1.5f, 1.5f, 1.0f));
        EXPECT_EQ(object.transform().localPosition(), glm::vec3(-100.0f, -200.0f, 0.0f));
        frame.Run(30);
        // Stops the test here when nothing arrived, because the next line reads the optional's
        // value.
        ASSERT_TRUE(reported.has_value());
        EXPECT_EQ(*reported, c.isBonus);
        EXPECT_EQ(whereOnArrival, c.target);
        EXPECT_FALSE(popup.enabled());  // idle again
        EXPECT_FALSE(text.enabled());
        EXPECT_EQ(text.color().a, 1.0f);
    }
}

TEST_F(ScorePopup, OnATallScreenTheTargetRisesWithTheHud) {
    engine::Input::SetScreenSize({900, 1950});  // 9:19.5
    glm::vec3 target{0.0f};
    popup.StartAnim(7, {}, false, [&](bool) { target = object.transform().localPosition(); });
    frame.Run(50);
    // Stretched by the tall screen, the target's y becomes about 661.47.
    EXPECT_NEAR(target.y, 607.0f * 1.0897436f, 1e-2f);
    engine::Input::SetScreenSize({720, 1280});
}

TEST_F(ScorePopup, ARestartRunsTheEarlierCallbackWithTheEarlierFlagFirst) {
    std::vector<std::pair<int, bool>> calls;
    popup.StartAnim(10, {}, true, [&](bool isBonus) { calls.emplace_back(1, isBonus); });
    frame.Run(5);
    popup.StartAnim(20, {}, false, [&](bool isBonus) { calls.emplace_back(2, isBonus); });
    // Checked before another frame runs: the second StartAnim itself must deliver the first
    // callback.
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{1, true}}));
    frame.Run(50);
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}}));
}

}  // namespace
}  // namespace vellomir
