/*
 * Checks where a spot light's cone lands on the plane its parent stands on, and when the light
 * counts as shining. Each test builds a lamp inside the fixture's ManualFrame, then changes one
 * setting at a time and asks the light again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Lights.h"
#include "support/ManualFrame.h"

using namespace engine;

class SpotLightTest : public ::testing::Test {
protected:
    testing_support::ManualFrame frame;
};

TEST_F(SpotLightTest, FootprintLiesOnTheParentPlaneUnderTheLight) {
    auto& stage = GameObject::Create("Stage");
    stage.transform().SetPosition({0.0f, 0.0f, 2.0f});
    auto& lamp = GameObject::Create("Lamp", &stage.transform());
    lamp.transform().SetLocalPosition({1.5f, -2.0f, -10.0f});
    auto& light = lamp.AddComponent<SpotLight>();
    light.SetSpotAngle(60.0f);
    light.SetRange(100.0f);

    auto footprint = light.Footprint();
    ASSERT_TRUE(footprint);
    EXPECT_NEAR(footprint->center.x, 1.5f, 1e-4f);
    EXPECT_NEAR(footprint->center.y, -2.0f, 1e-4f);
    EXPECT_NEAR(footprint->center.z, 2.0f, 1e-4f);
    // The lamp stands 10 in front of the parent's plane and half of the 60 degree cone is 30
    // degrees, so the radius is 10 * tan 30, about 5.77.
    EXPECT_NEAR(footprint->radius, 10.0f * std::tan(glm::radians(30.0f)), 1e-4f);
}

TEST_F(SpotLightTest, NoFootprintBeyondRangeOrPointingAway) {
    auto& lamp = GameObject::Create("Lamp");
    lamp.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& light = lamp.AddComponent<SpotLight>();
    light.SetRange(9.0f);
    EXPECT_FALSE(light.Footprint());
    // The plane z = 0 is 10 away: a range of 9 falls short, 11 reaches it.
    light.SetRange(11.0f);
    EXPECT_TRUE(light.Footprint());
    lamp.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_FALSE(light.Footprint());
}

TEST_F(SpotLightTest, ShinesOnlyEnabledOnAnActiveObject) {
    auto& lamp = GameObject::Create("Lamp");
    auto& light = lamp.AddComponent<SpotLight>();
    EXPECT_TRUE(light.IsShining());
    lamp.SetActive(false);
    EXPECT_FALSE(light.IsShining());
    lamp.SetActive(true);
    light.SetEnabled(false);
    EXPECT_FALSE(light.IsShining());
}
