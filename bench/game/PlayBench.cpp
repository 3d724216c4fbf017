// Frames of real play, one at a time, with the heap allocations each makes.
//
// BM_SessionFrame: the bot plays a seeded session (hits, deaths, combos, scoring, spawning of the
// next stages, the HUD counting the time down, the end sequence and the result), and only the frames
// of one kind are timed: a play frame with up to 5, 6 to 10 or 11 to 20 live ghosts (over 20 bot
// runs, play frames had 0-5 live ghosts 68 % of the time, 6-10 25 %, never more than 20), any play
// frame, or a frame of the end sequence and result. The other frames run untimed between them.
//
// BM_StressFrame: 1,000 ghosts with hits on and the finger circling, the stress a stage never
// reaches; the time and the ghosts are topped up between timed frames so the run goes on. The first
// stage's plain movers (mixed 0), or ghosts of every kind (mixed 1: the bosses, eaters, corps,
// splitters and families with their followers and children).
//
// Counters: frames/s over the timed frames; allocs/frame; allocs/frame and the most in one frame
// over the quiet frames: no ghost died, came or went and the stage stayed in its phase (a kill makes
// effects and may start the next stage, a new ghost is built from its template, the frame that ends
// play writes the records and builds the end).
// Where a quiet frame's allocations come from: GAME_BENCH_HEAP_TRACE=FILE (HeapCount.h) keeps their
// call stacks.
// Instructions per frame: run under callgrind collecting only inside TimedFrame, e.g.
//   valgrind --tool=callgrind --toggle-collect='*TimedFrame*' build/release/bench/game_bench --benchmark_filter=play_any
// and divide the total by the iterations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "HeapCount.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/app/App.h"
#include "game/bot/AutoplayBot.h"
#include "game/data/GlobalDataManager.h"
#include "game/enemy/EnemyBonusBase.h"
#include "game/enemy/EnemyKeys.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialId.h"
#include "support/GameHarness.h"

namespace {

using vellomir::StageManager;
using Clock = std::chrono::steady_clock;

enum class Kind { PlayUpTo5, Play6To10, Play11To20, Play, Result };

constexpr int SEED = 1;

int LiveGhosts() { return vellomir::StageEnemyManager::IsValid() ? vellomir::StageEnemyManager::I()->EnemyNum() : 0; }

bool IsKind(Kind kind) {
    if (!StageManager::IsValid()) return false;
    StageManager::PHASE phase = StageManager::I()->phase();
    if (kind == Kind::Result)
        return phase == StageManager::PHASE::END || phase == StageManager::PHASE::RESULT || phase == StageManager::PHASE::RESULT_END;
    if (phase != StageManager::PHASE::PLAY) return false;
    int ghosts = LiveGhosts();
    switch (kind) {
    case Kind::PlayUpTo5: return ghosts <= 5;
    case Kind::Play6To10: return ghosts >= 6 && ghosts <= 10;
    case Kind::Play11To20: return ghosts >= 11 && ghosts <= 20;
    default: return true;
    }
}

// Which ghosts are on the list: a frame where as many came as went keeps the count, not this.
std::uint64_t GhostList() {
    if (!vellomir::StageEnemyManager::IsValid()) return 0;
    std::uint64_t mix = 0;
    for (const auto& ref : vellomir::StageEnemyManager::I()->EnemyRefs()) {
        if (!ref) continue;
        engine::Handle h = ref.GetHandle();
        mix = (mix ^ (std::uint64_t{h.index} << 32 | h.generation)) * 0x100000001b3ull;
    }
    return mix;
}

int Kills() { return StageManager::IsValid() ? StageManager::I()->EnemyCount() : -1; }
int Phase() { return StageManager::IsValid() ? static_cast<int>(StageManager::I()->phase()) : -1; }

// The one frame that is measured (a function of its own, so a profiler can collect only it).
[[gnu::noinline]] void TimedFrame(testing_support::GameHarness& game) { game.Frame(); }

// Times frames and counts what they allocate.
struct FrameMeter {
    double seconds = 0.0;
    std::uint64_t frames = 0, allocations = 0;
    std::uint64_t quietFrames = 0, quietAllocations = 0, quietMost = 0;  // frames without a kill, a ghost come or gone, a new phase

    void Measure(benchmark::State& state, testing_support::GameHarness& game) {
        int kills = Kills(), phase = Phase();
        std::uint64_t ghosts = GhostList();
        const bool isTraced = bench::HeapTraceWanted();
        if (isTraced) bench::StartHeapTrace();
        std::uint64_t heap = bench::HeapAllocations();
        Clock::time_point start = Clock::now();
        TimedFrame(game);
        double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        std::uint64_t made = bench::HeapAllocations() - heap;
        bool isQuiet = Kills() == kills && Phase() == phase && GhostList() == ghosts;
        if (isTraced) bench::StopHeapTrace(isQuiet, frames + 1);
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        ++frames;
        allocations += made;
        if (isQuiet) {
            ++quietFrames;
            quietAllocations += made;
            quietMost = std::max(quietMost, made);
        }
    }
    void Report(benchmark::State& state) const {
        if (frames == 0) return;
        state.counters["frames/s"] = static_cast<double>(frames) / seconds;
        state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
        if (quietFrames == 0) return;
        state.counters["allocs/quiet"] = static_cast<double>(quietAllocations) / static_cast<double>(quietFrames);
        state.counters["most/quiet"] = static_cast<double>(quietMost);
    }
};

// The game launched as a player meets it, with the bot's finger and a save past the tutorials
// (what --autoplay does).
std::shared_ptr<vellomir::AutoplayBot> StartBotSession(testing_support::GameHarness& game) {
    auto bot = std::make_shared<vellomir::AutoplayBot>(SEED);
    game.backend().SetPointerScript([bot] { return bot->Next(); });
    game.Launch(vellomir::SceneId::Boot);
    game.RunUntil([] { return vellomir::App::IsValid() && vellomir::App::I()->ready(); });
    int& progress = vellomir::SaveDataManager::I()->userTutorialId();
    progress = std::max(progress, static_cast<int>(vellomir::TutorialId::SecondEnd));
    return bot;
}

void BM_SessionFrame(benchmark::State& state, Kind kind) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    testing_support::GameHarness game;
    auto bot = StartBotSession(game);
    // A first run, untimed, grows the pools and buffers to their working size.
    game.RunUntil([] { return IsKind(Kind::Result); }, 200000);
    FrameMeter meter;
    constexpr int MAX_UNTIMED = 200000;  // frames to wait for one of the kind
    for (auto _ : state) {
        int waited = 0;
        while (!IsKind(kind) && waited++ < MAX_UNTIMED) game.Frame();
        if (waited > MAX_UNTIMED) {
            state.SkipWithError("the session has no frame of this kind");
            break;
        }
        meter.Measure(state, game);
    }
    meter.Report(state);
}
BENCHMARK_CAPTURE(BM_SessionFrame, play_upto5_ghosts, Kind::PlayUpTo5)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SessionFrame, play_6to10_ghosts, Kind::Play6To10)->UseManualTime()->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SessionFrame, play_11to20_ghosts, Kind::Play11To20)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SessionFrame, play_any, Kind::Play)->UseManualTime()->Iterations(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SessionFrame, end_and_result, Kind::Result)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The stage scene at the start button, on a save whose tutorials are done.
void LaunchStage(testing_support::GameHarness& game) {
    game.Launch(vellomir::SceneId::Stage);
    game.RunUntil([] { return vellomir::App::IsValid() && vellomir::App::I()->ready(); });
    vellomir::SaveDataManager::I()->userTutorialId() = static_cast<int>(vellomir::TutorialId::SecondEnd);
    vellomir::SaveDataManager::I()->Save(false);
    game.Launch(vellomir::SceneId::Stage);
    game.RunUntil([] { return StageManager::IsValid() && StageManager::I()->phase() == StageManager::PHASE::START; });
}

// Ghosts of every kind in turn (not the bonus ghosts, which leave), placed as the spawner places
// them, until there are at least `count` with the followers and children they make. The light and
// the eaters take ghosts while these come, so the tries are bounded: the crowd hovers near `count`
// instead of a top-up chasing it for minutes.
void SpawnMixed(testing_support::GameHarness& game, int count) {
    vellomir::StageEnemyManager& enemies = *vellomir::StageEnemyManager::I();
    const auto* data = vellomir::GlobalDataManager::I();
    const std::size_t tries = 2 * static_cast<std::size_t>(std::max(count - enemies.EnemyNum(), 0)) + 50;
    for (std::size_t k = 0; enemies.EnemyNum() < count && k < tries; ++k) {
        std::string key(vellomir::ENEMY_KEYS[k % vellomir::ENEMY_KEYS.size()]);
        auto prefab = engine::Resources::Load<engine::Template>(std::string(vellomir::ENEMY_TEMPLATE_FOLDER) + key);
        const vellomir::EnemyModel* row = data->GetEnemyModel(std::stoi(key.substr(5, 6)));
        engine::GameObject& object = prefab->Instantiate(enemies.m_enemyRoot.Get());
        auto* enemy = object.GetComponent<vellomir::EnemyBase>();
        if (dynamic_cast<vellomir::EnemyBonusBase*>(enemy)) {
            engine::Destroy(object);
            continue;
        }
        enemy->Reset();
        enemy->SetAction(true);
        enemy->SetData(*row);
        enemy->SetPos(0, 1, 0, 0);
        enemy->transform().SetLocalPosition({engine::Random::Range(-7.0f, 7.0f), engine::Random::Range(-7.0f, 7.0f), 0.0f});
        enemy->SetStartPos();
        enemies.EntryEnemy(enemy);
        if (k % 50 == 49) game.Frame();  // their first frames make the followers and children
    }
}

void BM_StressFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const int ghosts = static_cast<int>(state.range(0));
    const bool isMixed = state.range(1) == 1;
    testing_support::GameHarness game;
    LaunchStage(game);
    StageManager& stage = *StageManager::I();
    stage.OnPushStart();
    vellomir::StageEnemyManager& enemies = *vellomir::StageEnemyManager::I();
    auto topUp = [&] {
        if (stage.LimitTime() < 10.0f) stage.AddTime(30.0f);
        if (isMixed) SpawnMixed(game, ghosts);
        while (enemies.EnemyNum() < ghosts) enemies.CreateEnemies();
    };
    int frame = 0;
    game.backend().SetPointerScript([&frame] {
        float angle = static_cast<float>(frame++) * 0.05f;
        return engine::PointerSample{true, {360.0f + 120.0f * std::cos(angle), 320.0f + 120.0f * std::sin(angle)}, false};
    });
    topUp();
    game.Frames(60);
    FrameMeter meter;
    for (auto _ : state) {
        if (enemies.EnemyNum() < ghosts * 95 / 100 || stage.LimitTime() < 10.0f) topUp();
        meter.Measure(state, game);
        if (stage.phase() != StageManager::PHASE::PLAY) {
            state.SkipWithError("the run ended during the measurement");
            break;
        }
    }
    meter.Report(state);
    state.counters["ghosts"] = enemies.EnemyNum();
}
BENCHMARK(BM_StressFrame)->ArgNames({"ghosts", "mixed"})->Args({1000, 0})->Args({1000, 1})->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
