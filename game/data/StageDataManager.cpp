/*
 * Resolves every Stage row and its comma-separated group ids into a StageData, then serves those
 * stages by a number that may run past the last row. Building keeps the table's order, because the
 * getters turn a stage number straight into a vector index. Initialize has to run before any
 * getter except StageCount, and a second run replaces the whole list.
 */
#include "game/data/StageDataManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/data/CsvConvert.h"
#include "game/data/GameTables.h"
#include "game/data/GlobalDataManager.h"

namespace vellomir {

namespace {

StageData BuildStage(const StageModel& row, const GameTables& tables) {
    StageData stage;
    stage.m_nextStageEnemyNum = row.NextStageEnemyNum;
    stage.m_positionNo = row.PositionNo;
    stage.m_bgId = row.BgId;
    stage.m_enemyRevision = row.EnemyRevision;
    if (row.EnemyDataId.empty()) {
        engine::Log::Error("StageDataManager: stage row " + std::to_string(row.Id) + " names no enemy groups (EnemyDataId)");
    }
    std::int64_t enemyNum = 0;  // wide, so that no table's numbers can overflow the sum
    std::string_view rest = row.EnemyDataId;
    // The slot is added before the entry is parsed, so a bad id leaves an empty slot and later
    // groups keep their place. A list with two commas therefore gives three slots, and an empty
    // list gives one empty slot.
    while (true) {
        const std::size_t comma = rest.find(',');
        std::optional<EnemyData>& slot = stage.m_enemyData.emplace_back();
        if (const std::optional<int> groupId = CsvConvert::ParseInt(rest.substr(0, comma))) {
            if (const StageEnemyModel* group = tables.GetStageEnemyModel(*groupId)) {
                slot = EnemyData{group->EnemyId, group->EnemyNum};
                enemyNum += group->EnemyNum;
            }
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // Two groups of 2,000,000,000 add up to 4,000,000,000, which is stored as 2,147,483,647.
    stage.m_enemyNum = static_cast<int>(std::clamp<std::int64_t>(enemyNum, std::numeric_limits<int>::min(),
                                                                 std::numeric_limits<int>::max()));
    return stage;
}

}  // namespace

void StageDataManager::Initialize() {
    const GlobalDataManager* data = GlobalDataManager::I();
    ENGINE_ASSERT(data && data->isRequestData(), "the stage data is built after start-up has loaded the tables");
    Initialize(data->tables());
}

void StageDataManager::Initialize(const GameTables& tables) {
    // A rebuild ends the life of the old stages, so references from GetStageData must not be kept
    // across it.
    m_stageData.clear();
    for (const StageModel& row : tables.stageModels()) m_stageData.push_back(BuildStage(row, tables));
    if (m_stageData.empty()) {
        engine::Log::Error("StageDataManager: Data/Stage has no rows; playing one stage without enemies");
        m_stageData.emplace_back();
    }
}

const StageData& StageDataManager::GetStageData(int stageNo) const {
    return m_stageData[static_cast<std::size_t>(GetOrgStageNo(stageNo) - 1)];
}

// With 3 rows, stage 7 gives 6 % 3 + 1 = row 1 and stage 3 gives row 3. Subtracting 1 first keeps
// the last row from becoming row 0.
int StageDataManager::GetOrgStageNo(int stageNo) const {
    ENGINE_ASSERT(stageNo >= 1, "stage numbers start at 1");
    ENGINE_ASSERT(!m_stageData.empty(), "call StageDataManager::Initialize before reading stages");
    return (stageNo - 1) % StageCount() + 1;
}

int StageDataManager::GetStageLap(int stageNo) const {
    ENGINE_ASSERT(stageNo >= 1, "stage numbers start at 1");
    ENGINE_ASSERT(!m_stageData.empty(), "call StageDataManager::Initialize before reading stages");
    // With 3 rows, stages 1 to 3 are lap 1 and stage 7 is 6 / 3 + 1 = lap 3.
    return (stageNo - 1) / StageCount() + 1;
}

}  // namespace vellomir
