// The order of component hooks across frames, creation during a frame and destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/ManualFrame.h"

namespace {

// Components append tag-and-hook lines to one shared log, and the tests step frames by hand, then
// compare the log with the exact sequence they expect. Some tests clear the log midway so that
// only the frame or teardown of interest is compared. Tags are set once AddComponent has returned,
// so Awake and OnEnable of an active object are logged under the default tag and later hooks under
// the new one.
std::vector<std::string> g_log;

class Recorder : public engine::Component {
public:
    std::string tag = "r";
    void Awake() override { g_log.push_back(tag + ".Awake"); }
    void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
    void Start() override { g_log.push_back(tag + ".Start"); }
    void Update() override {
        g_log.push_back(tag + ".Update");
        // The flag is cleared before the child is made, so one request gives one child rather than
        // another on each later Update.
        if (spawnOnUpdate) {
            spawnOnUpdate = false;
            auto& child = engine::GameObject::Create("spawned").AddComponent<Recorder>();
            child.tag = "s";  // its Awake already ran under the default tag
        }
    }
    void LateUpdate() override { g_log.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
    bool spawnOnUpdate = false;
};

class HookOrder : public ::testing::Test {
protected:
    // The log is global and outlives a test, so lines left by the previous one would break the
    // exact comparisons.
    void SetUp() override { g_log.clear(); }
    testing_support::ManualFrame frame;
};

TEST_F(HookOrder, CreationFirstFramePerFrameAfterUpdateAndDestroy) {
    auto& object = engine::GameObject::Create("a");
    object.AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // at once, before any frame
    frame.Run();
    frame.Run();
    engine::Destroy(object);
    EXPECT_FALSE(g_log.back() == "r.OnDestroy");  // not before the end of the frame
    // The doomed object still gets Update and LateUpdate in this third frame before its teardown,
    // hence three such pairs below but one Start.
    frame.Run();
    std::vector<std::string> expected{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                      "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(HookOrder, ObjectCreatedDuringUpdateStartsOnTheNextFrame) {
    auto& spawner = engine::GameObject::Create("spawner").AddComponent<Recorder>();
    spawner.spawnOnUpdate = true;
    frame.Run();
    // The new component woke at once but neither updated nor started in the frame it was made.
    std::vector<std::string> firstFrame{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Awake", "r.OnEnable", "r.LateUpdate"};
    EXPECT_EQ(g_log, firstFrame);
    g_log.clear();
    frame.Run();
    // The newcomer's Start comes before even the older component's Update: waiting Starts run
    // ahead of the frame's updates.
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.Start", "r.Update", "s.Update", "r.LateUpdate", "s.LateUpdate"}));
}

TEST_F(HookOrder, InactiveObjectWakesOnFirstActivationAndDisableSendsOnDisable) {
    auto& parent = engine::GameObject::Create("parent");
    parent.SetActive(false);
    // The parent is already inactive here, so adding the component below does not wake it.
    auto& child = engine::GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>();
    frame.Run();
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    frame.Run();
    parent.SetActive(false);
    // The frame ended with LateUpdate, so this last line can only come from the SetActive call
    // itself.
    EXPECT_EQ(g_log.back(), "r.OnDisable");
    g_log.clear();
    frame.Run();
    EXPECT_TRUE(g_log.empty());  // no per-frame hooks while inactive
}

TEST_F(HookOrder, ExecutionOrderRunsLowerFirst) {
    struct Early : Recorder {};
    engine::World::SetExecutionOrder<Early>(-100);
    // The late object is made first, so creation order alone would give the opposite result.
    engine::GameObject::Create("late").AddComponent<Recorder>().tag = "late";
    engine::GameObject::Create("early").AddComponent<Early>().tag = "early";
    frame.Run();
    g_log.clear();
    frame.Run();
    EXPECT_EQ(g_log, (std::vector<std::string>{"early.Update", "late.Update", "early.LateUpdate", "late.LateUpdate"}));
}

// Objects and lone components made and destroyed over frames: the survivors and the newcomers
// still update by execution order, then by creation.
TEST_F(HookOrder, ExecutionOrderHoldsThroughAdditionsAndTeardowns) {
    struct Early : Recorder {};
    // This local Early is a different type from the one in the test above, so it needs its own
    // order.
    engine::World::SetExecutionOrder<Early>(-100);
    auto make = [](const std::string& tag, bool early) -> engine::Component& {
        auto& object = engine::GameObject::Create(tag);
        Recorder& r = early ? object.AddComponent<Early>() : object.AddComponent<Recorder>();
        r.tag = tag;
        return r;
    };
    make("a", false);
    engine::Component& b = make("b", true);
    make("c", false);
    engine::Component& d = make("d", true);
    frame.Run();
    // This takes the whole object of b, while d below loses just its component.
    engine::Destroy(b.gameObject());
    engine::Destroy(d);  // the component alone
    make("e", false);
    make("f", true);
    frame.Run();
    make("g", true);
    frame.Run();
    g_log.clear();
    frame.Run();
    std::vector<std::string> updates;
    for (const std::string& line : g_log)
        if (line.ends_with(".Update")) updates.push_back(line.substr(0, line.find('.')));
    // Both f and g run first despite being made after a and c; within each order, creation
    // decides.
    EXPECT_EQ(updates, (std::vector<std::string>{"f", "g", "a", "c", "e"}));
}

TEST_F(HookOrder, DestroyingAParentTearsDownChildrenFirst) {
    auto& parent = engine::GameObject::Create("parent");
    parent.AddComponent<Recorder>().tag = "p";
    engine::GameObject::Create("child", &parent.transform()).AddComponent<Recorder>().tag = "c";
    frame.Run();
    g_log.clear();
    engine::Destroy(parent);
    // Flushing directly tears down without running a frame, so no Update lines get in between.
    frame.world.FlushDestroyed();
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(frame.world.ObjectCount(), 0u);
}

}  // namespace
