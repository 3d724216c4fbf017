// The single-instance rule: the first recorded manager stays, a second one still initialises once
// and is gone at the end of the frame; IsValid never searches.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/base/Singleton.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

class CountingManager : public Singleton<CountingManager> {
public:
    static inline int s_initializeCount = 0;

protected:
    void Initialize() override { ++s_initializeCount; }
};

// Replaces the creation hook without the base, as the sound manager does.
class LazyManager : public Singleton<LazyManager> {
protected:
    void Awake() override {}
};

TEST(Singleton, ASecondInstanceInitialisesThenIsDestroyedAtTheEndOfTheFrame) {
    testing_support::ManualFrame frame;
    CountingManager::s_initializeCount = 0;
    auto& first = engine::GameObject::Create("First").AddComponent<CountingManager>();
    auto& secondObject = engine::GameObject::Create("Second");
    secondObject.AddComponent<CountingManager>();
    engine::Ref<engine::GameObject> second(secondObject);

    EXPECT_EQ(CountingManager::s_initializeCount, 2);
    EXPECT_EQ(CountingManager::I(), &first);
    EXPECT_TRUE(second) << "destruction waits for the end of the frame";
    frame.Run();
    EXPECT_FALSE(second);
    EXPECT_EQ(CountingManager::I(), &first);
}

TEST(Singleton, IAfterTheRecordedInstanceDiesLooksUpTheNextOne) {
    testing_support::ManualFrame frame;
    auto& firstObject = engine::GameObject::Create("First");
    firstObject.AddComponent<CountingManager>();
    engine::Destroy(firstObject);
    frame.Run();
    EXPECT_FALSE(CountingManager::IsValid());

    auto& next = engine::GameObject::Create("Next").AddComponent<CountingManager>();
    EXPECT_EQ(CountingManager::I(), &next);
}

TEST(Singleton, IsValidStaysFalseUntilIIsReadWhenTheCreationHookSkipsTheBase) {
    testing_support::ManualFrame frame;
    auto& lazy = engine::GameObject::Create("Lazy").AddComponent<LazyManager>();
    frame.Run();
    EXPECT_FALSE(LazyManager::IsValid());
    EXPECT_EQ(LazyManager::I(), &lazy);
    EXPECT_TRUE(LazyManager::IsValid());
}

TEST(Singleton, IWithNoInstanceWarnsWithTheTypeNameRightBeforeIsNothing) {
    testing_support::ManualFrame frame;
    engine::LogCapture log;
    EXPECT_EQ(CountingManager::I(), nullptr);
    EXPECT_TRUE(log.Contains("CountingManageris nothing"));
}

}  // namespace
}  // namespace vellomir
