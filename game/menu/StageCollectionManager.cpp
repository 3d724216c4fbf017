#include "game/menu/StageCollectionManager.h"

#include "game/services/Production.h"

namespace vellomir {

int StageCollectionManager::GetEnemyDeathNum(int enemyId) const {
    const std::vector<Production::CollectData> table = Production::CollectDataTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].enemyId == enemyId) return static_cast<int>(i);
    return -1;
}

}  // namespace vellomir
