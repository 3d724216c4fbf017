// The engine's own cost per frame and per physics step, without any game work.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"

namespace {

struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

std::filesystem::path BenchDataDir() { return std::filesystem::temp_directory_path() / "vellomir-bench"; }

// A frame of 1,000 objects, each with a per-frame component: the engine's overhead per frame.
void BM_FrameOf1000Objects(benchmark::State& state) {
    engine::HeadlessBackend backend;
    engine::Runtime runtime(backend, {BenchDataDir(), 1});
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o").AddComponent<Ticker>();
    runtime.Frame();
    for (auto _ : state) runtime.Frame();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

// One physics step: a capsule (the light) against 1,000 spheres (ghosts) spread over the stage.
// Argument 1: ghosts on a layer that does not touch itself (as the stage sets it); 0: every pair
// of ghosts is a contact too (about 2,000 of them), the worst case.
void BM_PhysicsStepCapsuleVs1000Spheres(benchmark::State& state) {
    constexpr int GHOST_LAYER = 8;
    engine::HeadlessBackend backend;
    engine::Runtime runtime(backend, {BenchDataDir(), 1});
    auto& light = engine::GameObject::Create("Light");
    auto& capsule = light.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(1.5f);
    capsule.SetHeight(10.0f);
    capsule.SetDirection(engine::CapsuleCollider::Axis::Z);
    engine::Random::InitState(3);
    for (int i = 0; i < 1000; ++i) {
        auto& ghost = engine::GameObject::Create("Ghost");
        ghost.SetLayer(GHOST_LAYER);
        ghost.transform().SetPosition({engine::Random::Range(-8.0f, 8.0f), engine::Random::Range(-14.0f, 14.0f), 0.0f});
        ghost.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
    }
    if (state.range(0) == 1) runtime.physics().IgnoreLayerCollision(GHOST_LAYER, GHOST_LAYER);
    runtime.Frame();  // the volumes register as they wake
    for (auto _ : state) runtime.physics().Step();
    state.counters["contacts"] = static_cast<double>(runtime.physics().ContactCount());
}
BENCHMARK(BM_PhysicsStepCapsuleVs1000Spheres)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
