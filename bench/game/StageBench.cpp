// Headless frames per second of a run in progress: the finger down and circling so the light shows
// and sweeps, the ghosts moving, the HUD refreshing. Hits are switched off and the clock is given
// all the time it needs, so every measured frame is a frame of play with the same number of ghosts.
// Goals: a typical stage (40 ghosts) at 100,000 frames/s or more, a stress stage of 1,000 ghosts at
// 10,000 frames/s or more. The second argument 1 switches every canvas off: the same frames without
// the UI's layout and pointer events, to tell the game's share from the UI toolkit's.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/app/App.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialId.h"
#include "support/GameHarness.h"

namespace {

using vellomir::StageManager;

// The stage scene at the start button, on a save whose tutorials are done.
void LaunchStage(testing_support::GameHarness& game) {
    game.Launch(vellomir::SceneId::Stage);
    game.RunUntil([] { return vellomir::App::IsValid() && vellomir::App::I()->ready(); });
    vellomir::SaveDataManager::I()->userTutorialId() = static_cast<int>(vellomir::TutorialId::SecondEnd);
    vellomir::SaveDataManager::I()->Save(false);
    game.Launch(vellomir::SceneId::Stage);
    game.RunUntil([] { return StageManager::IsValid() && StageManager::I()->phase() == StageManager::PHASE::START; });
}

void BM_PlayFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const int ghosts = static_cast<int>(state.range(0));
    const bool isWithoutUi = state.range(1) == 1;
    testing_support::GameHarness game;
    LaunchStage(game);
    StageManager& stage = *StageManager::I();
    stage.SetAttackStop(true);
    stage.OnPushStart();
    stage.AddTime(1.0e9f);
    vellomir::StageEnemyManager& enemies = *vellomir::StageEnemyManager::I();
    while (enemies.EnemyNum() < ghosts) enemies.CreateEnemies();

    int frame = 0;
    game.backend().SetPointerScript([&frame] {
        float angle = static_cast<float>(frame++) * 0.05f;
        return engine::PointerSample{true, {360.0f + 120.0f * std::cos(angle), 320.0f + 120.0f * std::sin(angle)}, false};
    });
    game.Frames(60);
    if (isWithoutUi)
        for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>()) canvas->gameObject().SetActive(false);
    for (auto _ : state) game.Frame();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ghosts"] = enemies.EnemyNum();
    if (stage.phase() != StageManager::PHASE::PLAY) state.SkipWithError("the run ended during the measurement");
}
BENCHMARK(BM_PlayFrame)->Args({40, 0})->Args({1000, 0})->Args({40, 1})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
