/*
 * Steps UI animators by hand and compares the alpha, scale or position they show with the value
 * worked out for that time. The fixture supplies the frame driver and one object; a test adds the
 * components it needs, sets the animator's fields and then runs a counted number of frames, each
 * worth DT. The expected numbers rest on those counts, on default times where a test sets none,
 * and on how an animator wraps, turns or stops at its end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui_anim/UILinearAlphaAnim.h"
#include "game/ui_anim/UILinearScaleAnim.h"
#include "game/ui_anim/UIMovePos.h"
#include "game/ui_anim/UIPingPongAlphaAnim.h"
#include "game/ui_anim/UIPingPongPosAnim.h"
#include "game/ui_anim/UISinCurveAlphaAnim.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

constexpr float DT = static_cast<float>(1.0 / 60.0);

class Animators : public ::testing::Test {
protected:
    testing_support::ManualFrame frame;
    // Initialised after the frame driver because members are built in declaration order; the
    // fixture keeps only a reference.
    engine::GameObject& object = engine::GameObject::Create("Anim");
};

TEST_F(Animators, LinearAlphaShowsTheEndValueAtExactlyTheTotalTime) {
    auto& image = object.AddComponent<engine::Image>();
    auto& anim = object.AddComponent<UILinearAlphaAnim>();
    anim.m_startAlpha = 0.0f;
    anim.m_endAlpha = 1.0f;
    anim.m_animTime = 1.0f - DT;
    // The wrap hangs on an exact float comparison, so the sum is checked first: if it rounded
    // above 1, the first frame would already wrap.
    ASSERT_EQ(anim.m_animTime + DT, 1.0f);
    image.SetColor({0.2f, 0.4f, 0.6f, 0.0f});
    frame.Run();
    EXPECT_FLOAT_EQ(image.color().a, 1.0f);  // wraps only past the total time
    frame.Run();
    EXPECT_NEAR(image.color().a, DT, 1e-5f);
    EXPECT_EQ(glm::vec3(image.color()), glm::vec3(0.2f, 0.4f, 0.6f));
}

TEST_F(Animators, AlphaGoesToTheTextBeforeTheImage) {
    auto& image = object.AddComponent<engine::Image>();
    auto& text = object.AddComponent<engine::Text>();
    auto& anim = object.AddComponent<UISinCurveAlphaAnim>();
    anim.m_animTime = 0.5f - DT;  // the peak of the swing next frame
    frame.Run();
    EXPECT_NEAR(text.color().a, 1.0f, 1e-4f);
    EXPECT_EQ(image.color().a, 1.0f);
    anim.m_inverse = true;
    // This frame lands one step past the peak, so the inverted alpha is only close to 0 and needs
    // the wider tolerance.
    frame.Run();
    EXPECT_NEAR(text.color().a, 0.0f, 2e-3f);
}

TEST_F(Animators, PingPongAlphaRisesThenFallsAndInverseStartsHigh) {
    auto& image = object.AddComponent<engine::Image>();
    auto& anim = object.AddComponent<UIPingPongAlphaAnim>();
    anim.m_totalTime = 0.5f;
    // 15 frames are 0.25 s, half of the 0.5 s rise. The next 30 bring it to 0.75 s, half of the
    // fall, so both readings are 0.5.
    frame.Run(15);
    EXPECT_NEAR(image.color().a, 0.5f, 1e-4f);
    frame.Run(30);
    EXPECT_NEAR(image.color().a, 0.5f, 1e-4f);  // on the way down

    auto& other = engine::GameObject::Create("Inverse");
    auto& otherImage = other.AddComponent<engine::Image>();
    other.AddComponent<UIPingPongAlphaAnim>().m_inverse = true;
    frame.Run();
    EXPECT_NEAR(otherImage.color().a, 1.0f - DT, 1e-4f);
}

TEST_F(Animators, LinearScaleIsUniform) {
    auto& anim = object.AddComponent<UILinearScaleAnim>();
    anim.m_startScale = 1.0f;
    anim.m_endScale = 3.0f;
    // The total time is left at its default; 30 frames are half a second and half the way, 1 + 2 ×
    // 0.5 = 2.
    frame.Run(30);
    EXPECT_NEAR(object.transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(object.transform().localScale().x, object.transform().localScale().z);
}

TEST_F(Animators, PingPongPosWithoutLoopStopsWhereItPassedTheRoundTrip) {
    auto& anim = object.AddComponent<UIPingPongPosAnim>();
    anim.m_totalTime = 0.1f;
    anim.m_endPos = {60.0f, 0.0f, 0.0f};
    anim.m_isLoop = false;
    frame.Run(6);
    EXPECT_NEAR(object.transform().localPosition().x, 60.0f, 1e-3f);
    frame.Run(6);  // back near the start; the next frame passes 0.2 s
    const float stopped = object.transform().localPosition().x;
    frame.Run(10);
    // Exact equality: once the round trip is over the position is left alone, not snapped to the
    // start.
    EXPECT_EQ(object.transform().localPosition().x, stopped);
    anim.Restart();
    frame.Run(3);
    EXPECT_NEAR(object.transform().localPosition().x, 30.0f, 1e-3f);
}

TEST_F(Animators, PingPongPosLoops) {
    auto& anim = object.AddComponent<UIPingPongPosAnim>();
    anim.m_totalTime = 0.1f;
    anim.m_endPos = {60.0f, 0.0f, 0.0f};
    // The round trip takes 0.2 s and the 0.05 s left over carries on, half of the 0.1 s outward
    // leg, so x is 30.
    frame.Run(15);  // 0.25 s: a quarter into the second trip
    EXPECT_NEAR(object.transform().localPosition().x, 30.0f, 1e-2f);
}

struct MoveCase {
    UIMovePos::Mode mode;
    float xFiveFramesIntoTheNextLeg;
};

// Legs of 10.5 frames: the 11th frame passes the end (shown clamped), then each mode goes its way.
TEST_F(Animators, MovePosModes) {
    // Each new leg counts from zero: the half frame by which the 11th overshoots is dropped,
    // giving 5 / 10.5 × 100 = 47.6, not 5.5 / 10.5. Loop then expects 57.6 and Pingpong 62.4.
    constexpr float leg = 5.0f / 10.5f * 100.0f;
    const MoveCase cases[] = {
        {UIMovePos::Mode::Stop, 110.0f},
        {UIMovePos::Mode::Loop, 10.0f + leg},       // jumped back, travelling out again
        {UIMovePos::Mode::Pingpong, 110.0f - leg},  // on the way back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto& mover = engine::GameObject::Create("Mover");
        mover.transform().SetLocalPosition({10.0f, 5.0f, 7.0f});
        mover.AddComponent<UIMovePos>().SetParam({100.0f, 0.0f}, 10.5f * DT, c.mode);
        frame.Run(11);
        EXPECT_FLOAT_EQ(mover.transform().localPosition().x, 110.0f);
        EXPECT_EQ(mover.transform().localPosition().y, 5.0f);
        // The offset has only x and y, and the starting z of 7 does not survive the move.
        EXPECT_EQ(mover.transform().localPosition().z, 0.0f);
        frame.Run(5);
        EXPECT_NEAR(mover.transform().localPosition().x, c.xFiveFramesIntoTheNextLeg, 1e-2f);
        engine::Destroy(mover);
    }
}

}  // namespace
}  // namespace vellomir
