// The data and save costs of start-up and of a save point: converting the six design tables and
// building the stage data (goal: 5 ms at most), and one Save and one Load of the save record after
// the key derivation that happens when the manager is created (goal: 2 ms at most each).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/data/CsvConvert.h"
#include "game/data/GameTables.h"
#include "game/data/StageDataManager.h"
#include "game/save/SaveDataManager.h"

namespace vellomir {
namespace {

std::string ReadTable(std::string_view path) {
    const std::filesystem::path file = std::filesystem::path(VELLOMIR_SOURCE_ASSETS) / (std::string(path) + ".csv");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_ConvertTablesAndBuildStages(benchmark::State& state) {
    std::map<std::string_view, std::string> texts;
    GameTables::ForEachTableType([&]<CsvRecord T>() { texts[T::RESOURCE_PATH] = ReadTable(T::RESOURCE_PATH); });
    for (auto _ : state) {
        GameTables tables;
        GameTables::ForEachTableType(
            [&]<CsvRecord T>() { tables.SetTable(CsvConvert::ConvertModel<T>(texts[T::RESOURCE_PATH])); });
        StageDataManager stages;
        stages.Initialize(tables);
        benchmark::DoNotOptimize(stages.GetStageData(50));
    }
}
BENCHMARK(BM_ConvertTablesAndBuildStages)->Unit(benchmark::kMillisecond);

// A runtime on a fresh data folder with a save-data manager whose key is derived already.
class SaveBench {
public:
    SaveBench() : m_dir(MakeDir()) {
        engine::Log::SetLevel(engine::LogLevel::Error);
        m_runtime.emplace(m_backend, engine::RuntimeConfig{m_dir, 0});
    }
    ~SaveBench() {
        m_runtime.reset();
        std::filesystem::remove_all(m_dir);
    }
    // A new manager, as at application start: its key is derived from the shipped configuration.
    SaveDataManager& NewManager() {
        return m_runtime->world().CreateObject("SaveData").AddComponent<SaveDataManager>();
    }
    void Forget(SaveDataManager& manager) {
        engine::Destroy(manager.gameObject());
        m_runtime->world().FlushDestroyed();
    }

private:
    static std::filesystem::path MakeDir() {
        std::string folder = (std::filesystem::temp_directory_path() / "vellomir-databench-XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        return folder;
    }

    std::filesystem::path m_dir;
    engine::HeadlessBackend m_backend;
    std::optional<engine::Runtime> m_runtime;
};

// A player well into the game, so the record's numbers have their full width.
void Play(SaveDataManager& save) {
    save.gold() = 123456789;
    save.lightDamageLevel() = 250;
    save.playCount() = 4321;
    for (auto& kills : save.enemyDeathNum()) kills = 98765;
    save.dressItemOpen().fill(1);
    save.onlineSaveDataMailAddress() = "player@example.com";
}

void BM_SaveRecordSave(benchmark::State& state) {
    SaveBench bench;
    SaveDataManager& save = bench.NewManager();
    save.Load();
    Play(save);
    for (auto _ : state) {
        ++save.playCount();  // a new text each time, as at a real save point
        save.Save(false);
    }
}
BENCHMARK(BM_SaveRecordSave)->Unit(benchmark::kMicrosecond);

void BM_SaveRecordLoad(benchmark::State& state) {
    SaveBench bench;
    SaveDataManager& first = bench.NewManager();
    first.Load();
    Play(first);
    first.Save(false);
    bench.Forget(first);
    for (auto _ : state) {
        state.PauseTiming();
        SaveDataManager& save = bench.NewManager();
        state.ResumeTiming();
        save.Load();
        state.PauseTiming();
        if (save.gold() != 123456789) state.SkipWithError("the record did not load");
        bench.Forget(save);
        state.ResumeTiming();
    }
}
// Each load needs a new manager, and so a key derivation outside the timing: a fixed count keeps
// the run short.
BENCHMARK(BM_SaveRecordLoad)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace
}  // namespace vellomir
