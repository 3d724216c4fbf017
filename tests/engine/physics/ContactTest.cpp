// Contact begin / continue / end across steps, and volumes that go away mid-contact.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/ManualFrame.h"

namespace {

// Tallies the events one object hears. Only Enter and Exit record the other's name, so lastOther
// tells which of those two came last, whatever Stay events follow.
struct Counter : engine::Component {
    int enter = 0, stay = 0, exit = 0;
    std::string lastOther;
    void OnTriggerEnter(const engine::TriggerContact& c) override { ++enter; lastOther = c.otherName; }
    void OnTriggerStay(const engine::TriggerContact&) override { ++stay; }
    void OnTriggerExit(const engine::TriggerContact& c) override { ++exit; lastOther = c.otherName; }
};

class Contacts : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the frame is set up before physics and outlives
    // it.
    testing_support::ManualFrame frame;
    engine::Physics physics;

    // Gives the object both a volume and a Counter, so a contact can be checked from either side.
    engine::GameObject& Sphere(const char* name, glm::vec3 at, float radius) {
        auto& o = engine::GameObject::Create(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::SphereCollider>().SetRadius(radius);
        o.AddComponent<Counter>();
        return o;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) physics.Step();
    }
    // The component pointer is dereferenced unchecked, so pass only objects that hold a Counter.
    static Counter& Of(engine::GameObject& o) { return *o.GetComponent<Counter>(); }
};

TEST_F(Contacts, BeginContinueEndAcrossSteps) {
    auto& light = engine::GameObject::Create("Light");
    auto& capsule = light.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(1.0f);
    capsule.SetHeight(6.0f);
    // The axis matters: the ghost's centre is 2.5 away in z, while the radii add up to 1.6, so a
    // capsule lying along X or Y would miss it.
    capsule.SetDirection(engine::CapsuleCollider::Axis::Z);
    light.AddComponent<Counter>();
    auto& ghost = Sphere("Ghost", {1.5f, 0, 2.5f}, 0.6f);  // near the capsule's end cap

    // The first step gives Enter and the next two give Stay. A step that begins a contact does not
    // also report Stay, hence 1 and 2.
    Steps(3);
    EXPECT_EQ(Of(ghost).enter, 1);
    EXPECT_EQ(Of(ghost).stay, 2);
    EXPECT_EQ(Of(light).lastOther, "Ghost");
    EXPECT_EQ(Of(ghost).lastOther, "Light");

    ghost.transform().SetPosition({5, 0, 0});
    // The first step ends the contact, and the second shows that Exit is not repeated.
    Steps(2);
    EXPECT_EQ(Of(ghost).exit, 1);
    EXPECT_EQ(Of(light).exit, 1);
    EXPECT_EQ(physics.ContactCount(), 0u);
}

// A sphere's world volume is kept between steps: every change that moves or resizes it (its own
// pose, a parent's, its centre, its radius) is seen by the next step.
TEST_F(Contacts, AKeptVolumeFollowsEveryChangeOfPoseCentreAndRadius) {
    auto& a = Sphere("A", {0, 0, 0}, 1.0f);
    auto& holder = engine::GameObject::Create("Holder");
    auto& b = Sphere("B", {3, 0, 0}, 1.0f);
    b.transform().SetParent(&holder.transform());
    auto& sphere = *b.GetComponent<engine::SphereCollider>();
    auto touching = [&] {
        Steps(1);
        return physics.ContactCount() == 1;
    };
    EXPECT_FALSE(touching());
    sphere.SetRadius(2.5f);
    EXPECT_TRUE(touching()) << "radius";
    sphere.SetRadius(1.0f);
    EXPECT_FALSE(touching());
    sphere.SetCenter({-1.5f, 0, 0});
    EXPECT_TRUE(touching()) << "centre";
    sphere.SetCenter({0, 0, 0});
    EXPECT_FALSE(touching());
    holder.transform().SetLocalPosition({-1.5f, 0, 0});
    EXPECT_TRUE(touching()) << "the parent's pose";
    holder.transform().SetLocalPosition({0, 0, 0});
    EXPECT_FALSE(touching());
    holder.transform().SetLocalScale({2, 2, 2});  // B's centre to 6, its radius to 2
    EXPECT_FALSE(touching());
    a.transform().SetLocalPosition({4.5f, 0, 0});
    EXPECT_TRUE(touching()) << "the other's own pose, and the parent's scale";
    EXPECT_EQ(Of(a).enter, 4);
    EXPECT_EQ(Of(a).exit, 3);
}

// A hook that makes many volumes while a step hands its events out (a ghost split by the light)
// leaves the rest of that step's events whole: the buffers being walked make room after the walk.
TEST_F(Contacts, VolumesMadeByAHookMidStepLeaveTheStepsEventsWhole) {
    struct Maker : engine::Component {
        bool made = false;
        void OnTriggerEnter(const engine::TriggerContact&) override {
            if (std::exchange(made, true)) return;
            for (int i = 0; i < 300; ++i) {
                auto& o = engine::GameObject::Create("made");
                o.transform().SetPosition({100.0f + 3.0f * static_cast<float>(i), 0, 0});
                o.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
            }
        }
    };
    auto& maker = Sphere("Maker", {0, 0, 0}, 1.0f);
    maker.AddComponent<Maker>();
    std::vector<engine::GameObject*> others;
    for (int i = 0; i < 5; ++i) others.push_back(&Sphere("Other", {0.1f * static_cast<float>(i), 0, 0}, 1.0f));
    Steps(2);
    EXPECT_EQ(Of(maker).enter, 5);
    EXPECT_EQ(Of(maker).stay, 5);
    for (engine::GameObject* o : others) {
        EXPECT_EQ(Of(*o).enter, 5);  // the maker and the four others
        EXPECT_EQ(Of(*o).stay, 5);
    }
}

TEST_F(Contacts, DisablingDeactivatingOrDestroyingEndsTheContact) {
    auto& light = Sphere("Light", {0, 0, 0}, 1.0f);
    // At 0.9 from the light, with radii adding up to 1.3, each sphere overlaps it. A and C are
    // about 1.27 apart, well over their 0.6, so the light's three contacts are the only ones.
    auto& a = Sphere("A", {0.9f, 0, 0}, 0.3f);  // each touches the light, none another
    auto& b = Sphere("B", {-0.9f, 0, 0}, 0.3f);
    auto& c = Sphere("C", {0, 0.9f, 0}, 0.3f);
    Steps(1);
    ASSERT_EQ(Of(light).enter, 3);

    a.GetComponent<engine::SphereCollider>()->SetEnabled(false);
    b.SetActive(false);
    engine::Destroy(c);
    // Destroy is completed here, before the step, so the contact with C has to end without its
    // volume. From here on c is not read, and its end is seen only through the light.
    frame.world.FlushDestroyed();
    Steps(1);
    EXPECT_EQ(Of(light).exit, 3);
    EXPECT_EQ(Of(light).lastOther, "C");  // the gone volume is still named
    EXPECT_EQ(Of(a).exit, 1);             // a disabled volume's own object still hears the end
    EXPECT_EQ(Of(b).exit, 0);             // an inactive object hears nothing
    EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST_F(Contacts, EventsComeInCreationOrderWhateverThePositions) {
    std::vector<std::string> order;
    // Appends to a list owned by the test, so out must be set before the first step.
    struct Log : engine::Component {
        std::vector<std::string>* out = nullptr;
        void OnTriggerEnter(const engine::TriggerContact& c) override { out->push_back(c.otherName); }
    };
    auto& light = engine::GameObject::Create("Light");
    light.AddComponent<engine::SphereCollider>().SetRadius(10.0f);
    light.AddComponent<Log>().out = &order;
    for (const char* name : {"first", "second", "third"}) {
        auto& o = engine::GameObject::Create(name);
        // The x positions are 3, -3 and 0, so an order taken from position would start with
        // "second" or "third". The light's radius of 10 covers all three.
        o.transform().SetPosition({name[0] == 'f' ? 3.0f : name[0] == 's' ? -3.0f : 0.0f, 0, 0});
        o.AddComponent<engine::SphereCollider>();
    }
    Steps(1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

// All three spheres overlap one another: the centres are at most 1 apart and the radii add up to
// 2. Only the layer rule can remove a pair, and it removes A with B.
TEST_F(Contacts, IgnoredLayerPairsNeverTouch) {
    auto& a = Sphere("A", {0, 0, 0}, 1.0f);
    auto& b = Sphere("B", {0.5f, 0, 0}, 1.0f);
    auto& c = Sphere("C", {-0.5f, 0, 0}, 1.0f);
    a.SetLayer(8);
    b.SetLayer(8);
    physics.IgnoreLayerCollision(8, 8);
    Steps(1);
    EXPECT_EQ(Of(a).enter, 1);  // with C only
    EXPECT_EQ(Of(b).enter, 1);
    EXPECT_EQ(Of(c).enter, 2);
    EXPECT_FALSE(physics.LayersCollide(8, 8));
    // Ignoring a layer against itself leaves its pairs with other layers alone.
    EXPECT_TRUE(physics.LayersCollide(8, 0));
}

// Every way layers are searched (a layer touching itself, a layer that ignores itself scanned by a
// smaller one, a small layer touching itself searched by a larger one, two layers that ignore
// themselves: the few scanned, the more sorted and searched) finds exactly the pairs that testing
// every pair finds.
TEST_F(Contacts, LayerSearchesFindWhatTestingEveryPairFinds) {
    const int GHOSTS = 8, SELF = 9, FEW = 10, EATERS = 11, PAIR = 12;
    for (int layer : {GHOSTS, EATERS, PAIR}) physics.IgnoreLayerCollision(layer, layer);
    std::vector<engine::GameObject*> all;
    std::uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0f; };
    for (int i = 0; i < 140; ++i) {
        int layer = i < 80 ? GHOSTS : i < 110 ? SELF : i < 120 ? FEW : i < 137 ? EATERS : PAIR;
        auto& o = Sphere("v", {next() * 20.0f - 10.0f, next() * 30.0f - 15.0f, next() - 0.5f}, 0.3f + next());
        o.SetLayer(layer);
        all.push_back(&o);
    }
    Steps(1);
    for (engine::GameObject* a : all) {
        int expected = 0;
        for (engine::GameObject* b : all)
            if (a != b && physics.LayersCollide(a->layer(), b->layer()) &&
                engine::Overlaps(a->GetComponent<engine::SphereCollider>()->ComputeWorldVolume(),
                                 b->GetComponent<engine::SphereCollider>()->ComputeWorldVolume()))
                ++expected;
        EXPECT_EQ(Of(*a).enter, expected);
    }
}

// A contact names the other volume's body, as the finder gives it: asked once per volume, and again
// after the volume moves to another parent.
TEST_F(Contacts, ContactsNameTheBodyTheFinderGaveOncePerVolume) {
    struct Body : engine::Component {};
    struct Seen : engine::Component {
        engine::Component* body = nullptr;
        // Listens to Stay, so a body is seen only once a contact has lasted into a second step.
        void OnTriggerStay(const engine::TriggerContact& c) override { body = c.otherBody.Get(); }
    };
    static int s_asked = 0;
    // A static keeps its value if the test is run again in the same process, so it is cleared
    // here.
    s_asked = 0;
    // Looks for the body from the volume's object upwards, so the part finds the one on its
    // parent. The light has none, yet asking for it still counts.
    physics.SetBodyFinder([](const engine::Collider& volume) -> engine::Component* {
        ++s_asked;
        return volume.gameObject().GetComponentInParent<Body>();
    });
    auto& first = engine::GameObject::Create("FirstGhost");
    auto& second = engine::GameObject::Create("SecondGhost");
    Body& firstBody = first.AddComponent<Body>();
    Body& secondBody = second.AddComponent<Body>();
    auto& part = engine::GameObject::Create("Part", &first.transform());
    part.AddComponent<engine::SphereCollider>();
    auto& light = engine::GameObject::Create("Light");
    light.AddComponent<engine::SphereCollider>();
    Seen& seen = light.AddComponent<Seen>();

    Steps(3);
    EXPECT_EQ(seen.body, &firstBody);
    EXPECT_EQ(s_asked, 2);  // the part and the light, once each
    part.transform().SetParent(&second.transform(), false);
    Steps(2);
    EXPECT_EQ(seen.body, &secondBody);
    // Only the part is asked about again after its move. The light's answer is kept, which makes 2
    // + 1.
    EXPECT_EQ(s_asked, 3);
}

TEST(PhysicsClock, FiftyStepsInSixtyFramesAndACapAfterAStall) {
    engine::Physics physics;
    int steps = 0;
    for (int i = 0; i < 60; ++i) steps += physics.Simulate(1.0f / 60.0f);
    // Sixty frames of 1/60 s make one second, which at 50 steps means 0.02 s each. Some frames
    // therefore run no step, and the remainder carries over.
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(physics.Simulate(2.0f), engine::Physics::MAX_STEPS_PER_FRAME);
    // Two seconds would need about 100 steps. A zero-length frame right after the cap may run one
    // at most, so the backlog is dropped and not spread over later frames.
    EXPECT_LE(physics.Simulate(0.0f), 1);
}

// Records each event, and defers a note from the first Enter it hears.
struct Deferrer : engine::Component {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(const engine::TriggerContact& c) override {
        log->push_back("enter " + c.otherName);
        // The size is 1 only just after the first event, so one note is deferred. The closure
        // copies the log pointer and does not hold the component itself.
        if (log->size() == 1) engine::Physics::AfterContacts([log = log] { log->push_back("deferred"); });
    }
};

TEST_F(Contacts, WorkDeferredByAHookRunsAfterEveryEventOfItsStepAndAtOnceOutsideOne) {
    std::vector<std::string> log;
    auto& light = engine::GameObject::Create("Light");
    light.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
    light.AddComponent<Deferrer>().log = &log;
    Sphere("A", {0.9f, 0, 0}, 0.3f);
    Sphere("B", {-0.9f, 0, 0}, 0.3f);
    Steps(1);
    // The note was queued while "enter A" was being handled, yet it comes after "enter B".
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter B", "deferred"}));

    // With no step running there is nothing to wait for, so the work has run by the time the call
    // returns.
    engine::Physics::AfterContacts([&log] { log.push_back("now"); });
    EXPECT_EQ(log.back(), "now");
}

}  // namespace
