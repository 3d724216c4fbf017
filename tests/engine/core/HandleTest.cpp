// Weak handles read as none once their object is torn down at the end of the frame, and only then.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "support/ManualFrame.h"

namespace {

struct Marker : engine::Component {};

// Destroy only marks the object: until FlushDestroyed runs, the handle still resolves and the
// object reports IsDestroying. The flush then empties the component's handle as well, though only
// the object was destroyed.
TEST(Handle, ReadsNoneAfterTeardownNotBefore) {
    testing_support::ManualFrame frame;
    auto& object = engine::GameObject::Create("ghost");
    engine::Ref<engine::GameObject> objectRef(object);
    engine::Ref<Marker> componentRef(object.AddComponent<Marker>());
    engine::Destroy(object);
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(objectRef->IsDestroying());
    frame.world.FlushDestroyed();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
}

// A handle that remembered only a slot could now reach the new object. The old one must stay
// empty, while a handle made from the new object works.
TEST(Handle, ASlotReusedByANewObjectDoesNotReviveAnOldHandle) {
    testing_support::ManualFrame frame;
    engine::Ref<engine::GameObject> old(engine::GameObject::Create("old"));
    engine::Destroy(*old);
    frame.world.FlushDestroyed();
    auto& fresh = engine::GameObject::Create("fresh");
    EXPECT_FALSE(old);
    EXPECT_EQ(engine::Ref<engine::GameObject>(fresh)->name(), "fresh");
}

TEST(Handle, DestroyingAComponentKeepsItsObject) {
    testing_support::ManualFrame frame;
    auto& object = engine::GameObject::Create("o");
    engine::Ref<Marker> marker(object.AddComponent<Marker>());
    engine::Destroy(*marker);
    // The plain reference to the object outlives this flush, because only its component was
    // marked.
    frame.world.FlushDestroyed();
    EXPECT_FALSE(marker);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object.components().size(), 1u);  // the transform
}

}  // namespace
