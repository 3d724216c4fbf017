// Fuzz target, one per design table (FUZZ_TABLE names the record type): any text as that table.
// Every line after the header must give one row; the Stage table builds the stage data and the
// Store table answers every price it is asked (the same text standing in for the StageEnemy table).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "game/data/CsvConvert.h"
#include "game/data/GameTables.h"
#include "game/data/StageDataManager.h"

using namespace vellomir;
using Table = FUZZ_TABLE;

namespace {

void CheckStageData(const GameTables& tables, std::size_t records) {
    StageDataManager stages;
    stages.Initialize(tables);
    FUZZ_CHECK(static_cast<std::size_t>(stages.StageCount()) == std::max<std::size_t>(records, 1));
    for (int stageNo = 1; stageNo <= stages.StageCount() + 1; ++stageNo) {
        const StageData& stage = stages.GetStageData(stageNo);
        FUZZ_CHECK(records == 0 || !stage.m_enemyData.empty());  // a slot for each entry, even an empty list
        FUZZ_CHECK(stages.GetOrgStageNo(stageNo) == (stageNo - 1) % stages.StageCount() + 1);
    }
}

// Every id the table names, as a level and as a group: the answers must be usable, never a fault.
void CheckPrices(const GameTables& tables) {
    for (const StoreModel& row : tables.storeModels()) {
        FUZZ_CHECK(tables.GetStoreMoneyDamage(row.Id) >= 0 || row.Id <= GameTables::StoreModelMax);
        FUZZ_CHECK(tables.GetStoreMoneyLight(row.Id) >= 0 || row.Id <= GameTables::StoreModelMax);
        FUZZ_CHECK(tables.GetStageEnemyModel(row.Id) != nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t records = CsvConvert::SplitLines(text).size() - 1;

    GameTables tables;
    std::vector<Table> rows = CsvConvert::ConvertModel<Table>(text);
    FUZZ_CHECK(rows.size() == records);
    tables.SetTable(std::move(rows));
    // The stage data and the prices look rows up in the StageEnemy table: the same text goes there.
    if constexpr (std::is_same_v<Table, StageModel> || std::is_same_v<Table, StoreModel>) {
        std::vector<StageEnemyModel> groups = CsvConvert::ConvertModel<StageEnemyModel>(text);
        FUZZ_CHECK(groups.size() == records);
        tables.SetTable(std::move(groups));
    }
    if constexpr (std::is_same_v<Table, StageModel>) CheckStageData(tables, records);
    if constexpr (std::is_same_v<Table, StoreModel>) CheckPrices(tables);
    return 0;
}
