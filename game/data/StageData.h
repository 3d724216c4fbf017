#pragma once
// StageData: one stage of the run, ready for the spawner and the background: the Stage row's values
// and its enemy groups resolved through the StageEnemy table.
#include <optional>
#include <vector>

namespace vellomir {

// One group: how many ghosts of which kind.
struct EnemyData {
    int m_enemyId = 0;
    int m_num = 0;
};

struct StageData {
    int m_enemyNum = 0;           // the sum of m_num over the filled groups
    int m_nextStageEnemyNum = 0;  // hand-over threshold (StageModel::NextStageEnemyNum)
    int m_positionNo = 0;         // spawn layout; 0 plays layout 1
    int m_bgId = 0;
    int m_enemyRevision = 0;      // percent
    // One slot per entry of EnemyDataId, in spawn order; empty where the entry is no integer or names
    // no StageEnemy row. Consumers skip empty slots.
    std::vector<std::optional<EnemyData>> m_enemyData;
};

}  // namespace vellomir
