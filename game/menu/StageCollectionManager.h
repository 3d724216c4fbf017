#pragma once
// StageCollectionManager: the collection of every ghost kind defeated. For now only the mapping
// the ghosts need to count a defeat: an enemy id's place in the collection table.
#include "game/base/Singleton.h"

namespace vellomir {

class StageCollectionManager : public Singleton<StageCollectionManager> {
public:
    // The place of the id in the collection table, or -1 when the collection does not list it.
    int GetEnemyDeathNum(int enemyId) const;
};

}  // namespace vellomir
