// Fuzz target: any text as a design table, through the converter of each of the six record types, then
// as the Stage and StageEnemy tables at once into stage data, with the lookups and prices it gives.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "game/data/CsvConvert.h"
#include "game/data/GameTables.h"
#include "game/data/StageDataManager.h"

using namespace vellomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t records = CsvConvert::SplitLines(text).size() - 1;

    GameTables tables;
    GameTables::ForEachTableType([&]<CsvRecord T>() {
        std::vector<T> rows = CsvConvert::ConvertModel<T>(text);
        FUZZ_CHECK(rows.size() == records);
        tables.SetTable(std::move(rows));
    });

    StageDataManager stages;
    stages.Initialize(tables);
    FUZZ_CHECK(static_cast<std::size_t>(stages.StageCount()) == std::max<std::size_t>(records, 1));
    for (int stageNo = 1; stageNo <= stages.StageCount() + 1; ++stageNo) {
        const StageData& stage = stages.GetStageData(stageNo);
        FUZZ_CHECK(records == 0 || !stage.m_enemyData.empty());  // a slot for each entry, even an empty list
        FUZZ_CHECK(stages.GetOrgStageNo(stageNo) == (stageNo - 1) % stages.StageCount() + 1);
    }

    // Every id the table names, as a level and as a group: the answers must be usable, never a fault.
    for (const StoreModel& row : tables.storeModels()) {
        FUZZ_CHECK(tables.GetStoreMoneyDamage(row.Id) >= 0 || row.Id <= GameTables::StoreModelMax);
        FUZZ_CHECK(tables.GetStoreMoneyLight(row.Id) >= 0 || row.Id <= GameTables::StoreModelMax);
        FUZZ_CHECK(tables.GetStageEnemyModel(row.Id) != nullptr);
    }
    return 0;
}
