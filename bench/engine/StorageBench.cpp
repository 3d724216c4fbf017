// The cost of saving settings: one Flush of a 4 KiB value, with the fsync that makes it crash-safe.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/SettingsStore.h"

namespace {

void BM_SettingsStoreFlush4KiB(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "vellomir-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        engine::SettingsStore store(std::filesystem::path(folder) / "settings.db");
        char letter = 'a';
        for (auto _ : state) {
            store.SetString("record", std::string(4096, letter));
            if (!store.Flush()) state.SkipWithError("flush failed");
            letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SettingsStoreFlush4KiB)->Unit(benchmark::kMicrosecond);

}  // namespace
