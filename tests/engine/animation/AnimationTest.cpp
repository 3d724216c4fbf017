// Named clips: play from the start, advance with the clock and speed, hold the last pose, loop.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "support/ManualFrame.h"

namespace {

TEST(Animation, PlaysForItsLengthHoldsTheLastPoseAndLoopsWhenAsked) {
    testing_support::ManualFrame frame;
    auto& ghost = engine::GameObject::Create("ghost");
    auto& animation = ghost.AddComponent<engine::Animation>();
    float lastPose = -1.0f;
    animation.AddClip({"Death", 0.5f, false, [&](engine::GameObject&, float t) { lastPose = t; }});
    animation.AddClip({"Idle", 0.25f, true, nullptr});
    EXPECT_FLOAT_EQ(animation.Length("Death"), 0.5f);
    EXPECT_FALSE(animation.Play("Nothing"));

    frame.Run();  // the component starts
    ASSERT_TRUE(animation.Play("Death"));
    EXPECT_FLOAT_EQ(lastPose, 0.0f);
    frame.Run(29);
    EXPECT_TRUE(animation.IsPlaying("Death"));
    frame.Run();  // 30 frames of 1/60 s
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(lastPose, 0.5f);

    animation.SetSpeed(2.0f);
    animation.Play("Idle");
    frame.Run(60);
    EXPECT_TRUE(animation.IsPlaying("Idle"));
    EXPECT_LT(animation.time(), 0.25f);
}

// A window closes by playing its opening backward: it ends at the first pose and stops.
TEST(Animation, PlayedBackwardStopsAtItsStart) {
    testing_support::ManualFrame frame;
    auto& window = engine::GameObject::Create("window");
    auto& animation = window.AddComponent<engine::Animation>();
    float lastPose = -1.0f;
    animation.AddClip({"Talk", 0.25f, false, [&](engine::GameObject&, float t) { lastPose = t; }});
    frame.Run();
    animation.Play("Talk");
    animation.SetSpeed(-1.0f);
    animation.SetTime(0.25f);
    frame.Run(14);
    EXPECT_TRUE(animation.isPlaying());
    frame.Run(2);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(lastPose, 0.0f);
}

}  // namespace
