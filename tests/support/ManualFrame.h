#pragma once
// ManualFrame: a World (and optionally Physics) stepped by hand in the runtime's frame order,
// for tests of one module without a backend.
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Scheduler.h"

namespace testing_support {

class ManualFrame {
public:
    ManualFrame() { engine::Time::Reset(); }

    // One frame of 1/60 s; `physics` (any callable) runs where the physics steps run.
    template <class PhysicsStep>
    void Run(PhysicsStep&& physics) {
        engine::Time::BeginFrame(1.0 / 60.0);
        world.StartPending();
        world.Update();
        physics();
        world.Routines().ResumeDue();
        world.LateUpdate();
        world.FlushDestroyed();
    }
    void Run() { Run([] {}); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Run();
    }

    engine::World world;
};

}  // namespace testing_support
