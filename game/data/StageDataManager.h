#pragma once
// StageDataManager: the stages of a run, one StageData per Stage row. Stage numbers are 1-based and
// run on past the last row in laps: with N rows, stage s plays row ((s - 1) mod N) + 1 on lap
// ((s - 1) div N) + 1. A plain object: the stage controller makes one at set-up.
#include <vector>

#include "game/data/StageData.h"

namespace vellomir {

class GameTables;

class StageDataManager {
public:
    // Builds the stages from the global data manager's tables (loaded at start).
    void Initialize();
    // Builds the stages from the given tables. Start-up stops at an empty Stage table (StartupFault);
    // should one reach here all the same, it is logged and played as one stage without enemies, so
    // stage numbers always find a row.
    void Initialize(const GameTables& tables);

    // The stage of a stage number (1-based; laps repeat the table).
    const StageData& GetStageData(int stageNo) const;
    // The stage's row number in the table (1-based).
    int GetOrgStageNo(int stageNo) const;
    // Which pass through the table the stage number is on (1 for the first).
    int GetStageLap(int stageNo) const;
    // The number of Stage rows.
    int StageCount() const { return static_cast<int>(m_stageData.size()); }

private:
    std::vector<StageData> m_stageData;
};

}  // namespace vellomir
