// The single-instance rule: the instance is recorded when it is created and cleared when it is
// destroyed; a second one never initialises and is gone at the end of the frame.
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

TEST(Singleton, ASecondInstanceNeverInitialisesAndIsDestroyedAtTheEndOfTheFrame) {
    testing_support::ManualFrame frame;
    CountingManager::s_initializeCount = 0;
    auto& first = engine::GameObject::Create("First").AddComponent<CountingManager>();
    auto& secondObject = engine::GameObject::Create("Second");
    secondObject.AddComponent<CountingManager>();
    engine::Ref<engine::GameObject> second(secondObject);

    EXPECT_EQ(CountingManager::s_initializeCount, 1);
    EXPECT_EQ(CountingManager::I(), &first);
    EXPECT_TRUE(second) << "destruction waits for the end of the frame";
    frame.Run();
    EXPECT_FALSE(second);
    EXPECT_EQ(CountingManager::I(), &first);
    EXPECT_EQ(CountingManager::s_initializeCount, 1);
}

TEST(Singleton, IsValidFollowsTheInstanceFromCreationToDestruction) {
    testing_support::ManualFrame frame;
    CountingManager::s_initializeCount = 0;
    // Created on an inactive object: recorded at once, initialised when the object first activates.
    auto& object = engine::GameObject::Create("Inactive");
    object.SetActive(false);
    auto& manager = object.AddComponent<CountingManager>();
    EXPECT_TRUE(CountingManager::IsValid()) << "recorded without anyone reading I()";
    EXPECT_EQ(CountingManager::s_initializeCount, 0);
    object.SetActive(true);
    EXPECT_EQ(CountingManager::s_initializeCount, 1);
    EXPECT_EQ(CountingManager::I(), &manager);

    engine::Destroy(object);
    frame.Run();
    EXPECT_FALSE(CountingManager::IsValid());
    auto& next = engine::GameObject::Create("Next").AddComponent<CountingManager>();
    EXPECT_TRUE(CountingManager::IsValid());
    EXPECT_EQ(CountingManager::I(), &next);
    EXPECT_EQ(CountingManager::s_initializeCount, 2);
}

TEST(Singleton, IWithNoInstanceWarnsWithTheTypeNameRightBeforeIsNothing) {
    testing_support::ManualFrame frame;
    engine::LogCapture log;
    EXPECT_EQ(CountingManager::I(), nullptr);
    EXPECT_TRUE(log.Contains("CountingManageris nothing"));
}

}  // namespace
}  // namespace vellomir
