/*
 * Checks how a camera maps world points to screen pixels and back, in perspective, orthographic
 * and turned views. The fixture sets a 720 by 1280 screen in Input's shared state before each test
 * and resets it afterwards, and the expected pixels rest on that size. Screen y grows upwards, and
 * z carries the distance in front of the camera.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/ManualFrame.h"

using namespace engine;

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Input::SetScreenSize({720, 1280}); }
    void TearDown() override { Input::Reset(); }
    testing_support::ManualFrame frame;
};

TEST_F(CameraTest, PerspectiveProjectsTheAxisToTheViewportCentreAndRoundTrips) {
    auto& eye = GameObject::Create("Eye");
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = eye.AddComponent<Camera>();
    camera.SetFieldOfView(90.0f);
    // The viewport covers y from 640 to 1280, so its centre is at 640 + 320 = 960.
    camera.SetRect({0.0f, 0.5f, 1.0f, 0.5f});  // the upper half, as the stage camera draws

    glm::vec3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(centre.x, 360.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 960.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // fov 90: the top edge of the view at depth 10 is 10 units up.
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 10.0f, 0.0f}).y, 1280.0f, 1e-2f);

    glm::vec3 world{3.0f, -2.0f, 5.0f};
    // The way back needs the depth in z, here 15, since a pixel alone fixes only a direction.
    glm::vec3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world));
    EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    auto& eye = GameObject::Create("Eye");
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    // The view is 1280 units tall on 1280 pixels, one unit to a pixel, so (360, 640) from the
    // centre lands on the corner (720, 1280).
    camera.SetOrthographicSize(640.0f);
    eye.transform().SetPosition({0.0f, 0.0f, -100.0f});
    glm::vec3 corner = camera.WorldToScreenPoint({360.0f, 640.0f, 0.0f});
    EXPECT_NEAR(corner.x, 720.0f, 1e-2f);
    EXPECT_NEAR(corner.y, 1280.0f, 1e-2f);
}

TEST_F(CameraTest, TurnedCameraLooksAlongItsOwnForward) {
    auto& eye = GameObject::Create("Eye");
    auto& camera = eye.AddComponent<Camera>();
    eye.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // now looking along +x
    // The sign of z tells ahead from behind.
    EXPECT_GT(camera.WorldToScreenPoint({5.0f, 0.0f, 0.0f}).z, 0.0f);
    EXPECT_LT(camera.WorldToScreenPoint({-5.0f, 0.0f, 0.0f}).z, 0.0f);
}
