// Transforms, activation through the hierarchy, lookups by type and scene changes.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "support/ManualFrame.h"

namespace {

struct Tag : engine::Component {};
struct OtherTag : engine::Component {};

// The tolerance is absolute and applies to each component, so one component that is off by more
// than 1e-4 makes the whole comparison false.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST(Hierarchy, WorldPoseComposesThroughParents) {
    testing_support::ManualFrame frame;
    auto& parent = engine::GameObject::Create("parent");
    parent.transform().SetLocalPosition({1, 2, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = engine::GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    // The parent's scale takes (1, 0, 0) to (2, 0, 0), its 90 degree turn about z takes that to
    // (0, 2, 0), and its position (1, 2, 0) brings it to (1, 4, 0).
    EXPECT_TRUE(Near(child.transform().position(), {1, 4, 0}));
    EXPECT_NEAR(child.transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_TRUE(Near(child.transform().lossyScale(), {2, 2, 2}));

    // Keeping the world pose while moving to the root.
    child.transform().SetParent(nullptr, true);
    EXPECT_TRUE(Near(child.transform().position(), {1, 4, 0}));
    // The child's own scale was never set; the 2 came from the parent, so detaching has to write
    // it into the local scale to keep the world size.
    EXPECT_TRUE(Near(child.transform().localScale(), {2, 2, 2}));
    EXPECT_EQ(frame.world.Roots().size(), 2u);
}

// The local matrix is built directly; it must give exactly what the matrix products give, or world
// volumes, and so contacts, would move.
TEST(Hierarchy, LocalMatrixEqualsTranslateRotateScale) {
    testing_support::ManualFrame frame;
    auto& object = engine::GameObject::Create("posed");
    engine::Transform& t = object.transform();
    struct Pose {
        glm::vec3 position, degrees, scale;
    };
    // The poses run from identity through a mirrored x and a turn about three axes to a zero x
    // scale, which leaves a matrix without an inverse.
    for (const Pose& pose : {Pose{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, Pose{{1.5f, -2.25f, 3}, {0, 0, 37}, {-1, 1, 1}},
                             Pose{{-7.1f, 6.3f, -1}, {12, 250, -33}, {0.3f, 2.5f, -4}}, Pose{{1e4f, -3e-3f, 0}, {90, 90, 90}, {0, 1, 1e-6f}}}) {
        t.SetLocalPosition(pose.position);
        t.SetLocalEulerAngles(pose.degrees);
        t.SetLocalScale(pose.scale);
        // The rotation is read back from the transform, so only the building of the matrix is
        // compared, not the conversion from Euler angles.
        glm::mat4 products = glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(t.localRotation());
        products = glm::scale(products, pose.scale);
        // Compares the floats exactly, without a tolerance, so a difference in the last bit fails.
        EXPECT_EQ(t.LocalMatrix(), products) << pose.degrees.x << " " << pose.degrees.y << " " << pose.degrees.z;
        EXPECT_EQ(t.LocalToWorldMatrix(), products);
    }
    // Down a chain the world matrix is the plain product of the local ones.
    auto& child = engine::GameObject::Create("child", &t);
    auto& grandchild = engine::GameObject::Create("grandchild", &child.transform());
    child.transform().SetLocalPosition({0.25f, -3, 1});
    child.transform().SetLocalEulerAngles({-40, 10, 200});
    child.transform().SetLocalScale({1.5f, -0.5f, 2});
    grandchild.transform().SetLocalPosition({-1, 2.5f, 0.125f});
    grandchild.transform().SetLocalEulerAngles({5, -70, 33});
    // Float matrix products depend on their grouping, so the exact match also needs the chain
    // multiplied from the root down. The root still has the loop's last pose, with its zero x
    // scale.
    EXPECT_EQ(grandchild.transform().LocalToWorldMatrix(),
              t.LocalMatrix() * child.transform().LocalMatrix() * grandchild.transform().LocalMatrix());
}

TEST(Hierarchy, EulerAnglesRoundTrip) {
    for (glm::vec3 angles : {glm::vec3(0, 0, 0), glm::vec3(0, 0, 270), glm::vec3(30, 45, 60), glm::vec3(0, 180, 0)}) {
        glm::vec3 back = engine::EulerFromQuaternion(engine::QuaternionFromEuler(angles));
        // Quaternions are compared because one rotation has many Euler triples, and q and -q are
        // the same rotation, so either sign passes. For example, 270 degrees about z read back as
        // -90 gives the negated quaternion.
        EXPECT_TRUE(glm::all(glm::epsilonEqual(engine::QuaternionFromEuler(back), engine::QuaternionFromEuler(angles), 1e-4f)) ||
                    glm::all(glm::epsilonEqual(-engine::QuaternionFromEuler(back), engine::QuaternionFromEuler(angles), 1e-4f)))
            << angles.x << "," << angles.y << "," << angles.z;
    }
}

TEST(Hierarchy, ActivationFollowsTheParent) {
    testing_support::ManualFrame frame;
    auto& root = engine::GameObject::Create("root");
    auto& child = engine::GameObject::Create("child", &root.transform());
    root.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    child.transform().SetParent(nullptr);
    // Leaving the inactive parent is enough: the child's own flag stayed true throughout, so
    // nothing has to activate it again.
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
    // The search climbs past the middle object, which has no such component, up to the root.
    EXPECT_NE(leaf.GetComponentInParent<OtherTag>(), nullptr);
    // The path starts below the object it is called on, so the root's own name is not part of it.
    EXPECT_EQ(root.transform().Find("middle/leaf"), &leaf.transform());
    EXPECT_EQ(root.transform().Find("middle/none"), nullptr);

    // The tag sits on the leaf, whose own flag stays true; the lookups must skip it because of its
    // inactive parent, unless they are passed true.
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
    // Moving the first child last turns a, b, c into b, c, a, and the others keep their order.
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
    engine::DontDestroyOnLoad(keeper);
    // The Ref can be tested after its object is destroyed, where a plain reference would dangle.
    engine::Ref<engine::GameObject> doomed(engine::GameObject::Create("doomed"));

    frame.Run();
    auto load = engine::Scenes::LoadAsync("Next");
    EXPECT_FALSE(engine::Scenes::CompletePending());  // not in the frame it was asked for
    EXPECT_FALSE(load->isDone);
    // Beginning a new frame is all that separates the refused completion from the accepted one.
    engine::Time::BeginFrame(1.0 / 60.0);
    EXPECT_TRUE(engine::Scenes::CompletePending());
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Next");
    // The survivor comes first, then what the new scene created; the keeper's child is not
    // counted, since it is not a root.
    ASSERT_EQ(frame.world.Roots().size(), 2u);
    EXPECT_EQ(frame.world.Roots()[0]->name(), "keeper");
    EXPECT_EQ(frame.world.Roots()[1]->name(), "fromNext");
    engine::Scenes::Reset();
}

}  // namespace
