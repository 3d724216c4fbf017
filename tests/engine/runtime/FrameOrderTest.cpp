// One runtime frame calls input, Start, Update, physics contacts, routines, LateUpdate and teardown
// in that order, on the headless backend's exact 1/60 s clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"

namespace {

// Shared log of the callbacks in the order they ran. It is global, so entries outlive a test; a
// test that compares it clears it first.
std::vector<std::string> g_steps;

struct Probe : engine::Component {
    void Start() override {
        g_steps.push_back("Start");
        StartRoutine(Loop());
    }
    void Update() override {
        // The touch count goes into the entry to show that input was read before Update: a pointer
        // pressed ahead of Frame() must already count as 1 here.
        g_steps.push_back("Update touches=" + std::to_string(engine::Input::touchCount()));
    }
    void OnTriggerStay(const engine::TriggerContact&) override { g_steps.push_back("Stay"); }
    void OnTriggerEnter(const engine::TriggerContact&) override { g_steps.push_back("Enter"); }
    void LateUpdate() override { g_steps.push_back("LateUpdate"); }
    void OnDestroy() override { g_steps.push_back("OnDestroy"); }
    engine::Routine Loop() {
        while (true) {
            // The wait comes before the push, so the frame that runs Start logs no "Routine"; the
            // first such entry belongs to the frame after it.
            co_await engine::NextFrame{};
            g_steps.push_back("Routine");
        }
    }
};

class RuntimeFrame : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side out of each other's folder. Tests
    // within one process share the path, so TearDown has to empty it between them.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vellomir-runtime-" + std::to_string(::getpid()));
    engine::HeadlessBackend backend;
    // Declared last because its initializer uses both dir and backend. Members are destroyed in
    // reverse order, so the backend outlives the runtime that refers to it.
    engine::Runtime runtime{backend, {dir, 1}};
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(RuntimeFrame, StepsComeInTheFrameOrder) {
    g_steps.clear();
    auto& a = engine::GameObject::Create("a");
    a.AddComponent<engine::SphereCollider>();
    a.AddComponent<Probe>();
    // Neither object is moved, so the two spheres overlap from the start and the first physics
    // step that runs has a contact to report.
    engine::GameObject::Create("b").AddComponent<engine::SphereCollider>();
    backend.SetPointer(true, {10, 20});

    runtime.Frame();  // frame 1 at t=0: no physics step is due yet
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Start", "Update touches=1", "LateUpdate"}));
    g_steps.clear();
    runtime.Frame();  // frame 2: one step (1/60 s < 1/50 s, so the step comes on frame 3)
    runtime.Frame();
    // Called between frames, this only marks the object: the comparison below still finds no
    // "OnDestroy", which must wait for the teardown at the end of frame 4.
    engine::Destroy(a);
    // Frame 2 stands at 1/60 s = 16.7 ms, short of the 20 ms step, so it logs no contact. Frame 3
    // stands at 33.3 ms, past 20 ms, and logs "Enter" between Update and the routine.
    std::vector<std::string> expected{"Update touches=1", "Routine", "LateUpdate",
                                      "Update touches=1", "Enter", "Routine", "LateUpdate"};
    EXPECT_EQ(g_steps, expected);
    g_steps.clear();
    runtime.Frame();
    EXPECT_EQ(g_steps.back(), "OnDestroy");
    EXPECT_EQ(engine::Time::frameCount(), 4u);
    // The first frame is at t = 0, so the fourth is at 3/60 s = 0.05 s, not 4/60.
    EXPECT_NEAR(engine::Time::time(), 3.0f / 60.0f, 1e-6f);
}

TEST_F(RuntimeFrame, EndOfFrameWorkRunsOnceAfterTheFrameAndWorkItAddsWaitsForTheNext) {
    g_steps.clear();
    engine::GameObject::Create("a").AddComponent<Probe>();
    runtime.AtEndOfFrame([this] {
        g_steps.push_back("End");
        // Added while the end-of-frame work is being run. If it joined the same pass, "End again"
        // would show up in the first frame's list.
        runtime.AtEndOfFrame([] { g_steps.push_back("End again"); });
    });
    runtime.Frame();
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Start", "Update touches=0", "LateUpdate", "End"}));
    g_steps.clear();
    runtime.Frame();
    runtime.Frame();
    // Two frames are compared at once: "End again" in the first shows the delay, its absence from
    // the second shows that the work is dropped once run.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"Update touches=0", "Routine", "LateUpdate", "End again",
                                                 "Update touches=0", "Routine", "LateUpdate"}));
}

TEST_F(RuntimeFrame, AScriptedTouchKeepsItsPhaseForOneFrame) {
    engine::Touch touch;
    // Stationary is not what a finger that has just appeared would normally report, so reading it
    // back proves that the scripted phase is passed through.
    touch.phase = engine::TouchPhase::Stationary;
    touch.position = {40, 50};
    backend.ScriptTouchesOnce({touch});
    runtime.Frame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Stationary);  // as given, not derived
    EXPECT_EQ(engine::Input::GetTouch(0).position, glm::vec2(40, 50));
    runtime.Frame();  // back to the pointer, which is up: the scripted finger lifts where it was
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(engine::Input::GetTouch(0).position, glm::vec2(40, 50));
}

TEST_F(RuntimeFrame, QuitEndsTheRunAndTheSettingsStoreLivesInTheDataFolder) {
    engine::Runtime::Settings().SetString("k", "v");
    EXPECT_TRUE(engine::Runtime::Settings().Flush());
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db"));
    struct Quitter : engine::Component {
        void Update() override {
            // frameCount() is already 1 during the first frame, so Quit is called within the
            // fifth. That frame is still finished and counted, hence the 5 that Run returns; 100
            // is only the upper bound that stops the test if Quit has no effect.
            if (engine::Time::frameCount() == 5) engine::Platform::Quit();
        }
    };
    engine::GameObject::Create("q").AddComponent<Quitter>();
    EXPECT_EQ(runtime.Run(100), 5u);
}

}  // namespace
