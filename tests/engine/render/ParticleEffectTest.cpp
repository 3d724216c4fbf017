/*
 * Runs one particle effect through playing, stopping and being switched off and on again, with
 * frames stepped by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEffect.h"
#include "support/ManualFrame.h"

using namespace engine;

TEST(ParticleEffectTest, EmitsWhilePlayingAndSparksDieAfterTheirLifetime) {
    testing_support::ManualFrame frame;
    auto& object = GameObject::Create("Sparks");
    auto& sparks = object.AddComponent<ParticleEffect>();
    sparks.m_emissionRate = 60.0f;
    sparks.m_lifetime = 0.5f;
    // Thirty frames are half a second, so 60 sparks a second give about 30; the bound of 20 leaves
    // slack.
    frame.Run(30);
    EXPECT_TRUE(sparks.isPlaying());
    EXPECT_GT(sparks.particles().size(), 20u);

    sparks.Stop();
    frame.Run(40);  // longer than any spark lives
    EXPECT_TRUE(sparks.particles().empty());

    object.SetActive(false);
    object.SetActive(true);  // turning the object on plays again
    EXPECT_TRUE(sparks.isPlaying());
}
