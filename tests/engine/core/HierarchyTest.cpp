// Transforms, activation through the hierarchy, lookups by type and scene changes.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "support/ManualFrame.h"

namespace {

struct Tag : engine::Component {};
struct OtherTag : engine::Component {};

// Compares each axis with an absolute tolerance, as rotations leave small rounding errors.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST(Hierarchy, WorldPoseComposesThroughParents) {
    testing_support::ManualFrame frame;
    auto& parent = engine::GameObject::Create("parent");
    parent.transform().SetLocalPosition({1, 2, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = engine::GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    // The child's (1,0,0) is scaled to (2,0,0), turned 90 degrees about z to (0,2,0), then moved
    // by the parent's (1,2,0) to (1,4,0).
    EXPECT_TRUE(Near(child.transform().position(), {1, 4, 0}));
    EXPECT_NEAR(child.transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_TRUE(Near(child.transform().lossyScale(), {2, 2, 2}));

    // Keeping the world pose while moving to the root.
    child.transform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(child.transform().position(), {1, 4, 0}));
    // The scale of 2 came from the parent; after detaching, the child must carry it itself to look
    // the same.
    EXPECT_TRUE(Near(child.transform().localScale(), {2, 2, 2}));
    EXPECT_EQ(frame.world.Roots().size(), 2u);
}

TEST(Hierarchy, EulerAnglesRoundTrip) {
    for (glm::vec3 angles : {glm::vec3(0, 0, 0), glm::vec3(0, 0, 270), glm::vec3(30, 45, 60), glm::vec3(0, 180, 0)}) {
        glm::vec3 back = engine::EulerFromQuaternion(engine::QuaternionFromEuler(angles));
        // A quaternion and its negative are the same rotation, so either sign passes. The angles
        // are not compared directly, because different triples can mean one rotation: (0,180,0)
        // equals (180,0,180).
        EXPECT_TRUE(glm::all(glm::epsilonEqual(engine::QuaternionFromEuler(back), engine::QuaternionFromEuler(angles), 1e-4f)) ||
                    glm::all(glm::epsilonEqual(-engine::QuaternionFromEuler(back), engine::QuaternionFromEuler(angles), 1e-4f)))
            << angles.x << "," << angles.y << "," << angles.z;
    }
}

// Switching the root off leaves the child's own flag on and changes only its state in the
// hierarchy. That is why detaching the child is enough to make it active again.
TEST(Hierarchy, ActivationFollowsTheParent) {
    testing_support::ManualFrame frame;
    auto& root = engine::GameObject::Create("root");
    auto& child = engine::GameObject::Create("child", &root.transform());
    root.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    child.transform().SetParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST(Hierarchy, FindByTypeSceneWideInChildrenAndInParents) {
    testing_support::ManualFrame frame;
    auto& root = engine::GameObject::Create("root");
    auto& middle = engine::GameObject::Create("middle", &root.transform());
    auto& leaf = engine::GameObject::Create("leaf", &middle.transform());
    Tag& tag = leaf.AddComponent<Tag>();
    root.AddComponent<OtherTag>();

    EXPECT_EQ(engine::FindObjectOfType<Tag>(), &tag);
    EXPECT_EQ(root.GetComponentInChildren<Tag>(), &tag);
    EXPECT_NE(leaf.GetComponentInParent<OtherTag>(), nullptr);
    // Find follows a path of names separated by slashes, starting below the transform, and gives
    // null when a step has no match.
    EXPECT_EQ(root.transform().Find("middle/leaf"), &leaf.transform());
    EXPECT_EQ(root.transform().Find("middle/none"), nullptr);

    // The tag sits on the leaf, whose own flag stays on; its inactive parent is enough to hide it
    // from lookups. Passing true includes inactive objects.
    middle.SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Tag>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Tag>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Tag>(true), &tag);
    EXPECT_EQ(engine::FindObjectOfType<Tag>(true), &tag);
}

TEST(Hierarchy, SiblingOrderIsKeptAndChangeable) {
    testing_support::ManualFrame frame;
    auto& root = engine::GameObject::Create("root");
    for (const char* name : {"a", "b", "c"}) engine::GameObject::Create(name, &root.transform());
    // The order a, b, c becomes b, c, a: the others move up and a ends at index 2.
    root.transform().GetChild(0).SetAsLastSibling();
    EXPECT_EQ(root.transform().GetChild(0).gameObject().name(), "b");
    EXPECT_EQ(root.transform().GetChild(2).gameObject().name(), "a");
    EXPECT_EQ(root.transform().GetChild(2).GetSiblingIndex(), 2);
}

TEST(Scenes, LoadCompletesOnALaterFrameAndKeepsSurvivors) {
    testing_support::ManualFrame frame;
    engine::Scenes::Reset();
    engine::Scenes::Register("Next", [] { engine::GameObject::Create("fromNext"); });
    auto& keeper = engine::GameObject::Create("keeper");
    engine::GameObject::Create("keeperChild", &keeper.transform());
    // Only the root is marked to survive; its child hangs below it and so does not appear among
    // the roots checked later.
    engine::DontDestroyOnLoad(keeper);
    engine::Ref<engine::GameObject> doomed(engine::GameObject::Create("doomed"));

    frame.Run();
    auto load = engine::Scenes::LoadAsync("Next");
    EXPECT_FALSE(engine::Scenes::CompletePending());  // not in the frame it was asked for
    EXPECT_FALSE(load->isDone);
    // Starting a new frame is what lets the pending load complete; the same call was refused a
    // moment ago.
    engine::Time::BeginFrame(1.0 / 60.0);
    EXPECT_TRUE(engine::Scenes::CompletePending());
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Next");
    // The unmarked root is gone, the survivor stays first, and the object built by the registered
    // function follows it.
    ASSERT_EQ(frame.world.Roots().size(), 2u);
    EXPECT_EQ(frame.world.Roots()[0]->name(), "keeper");
    EXPECT_EQ(frame.world.Roots()[1]->name(), "fromNext");
    engine::Scenes::Reset();
}

}  // namespace
