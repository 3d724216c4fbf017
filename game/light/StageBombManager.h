#pragma once
// StageBombManager: the bomb's damage formula and the stage hooks the stage controller calls. The
// bombs themselves are ghosts (their death opens a spotlight bomb); the hooks have nothing to do.
#include "game/base/Singleton.h"

namespace vellomir {

class StageBombManager : public Singleton<StageBombManager> {
public:
    // Damage of a bomb at the saved bomb level (nothing in play reads it).
    int BOMB_DAMAGE() const;

    void Init() {}
    void StartStage() {}
    void EndStage() {}
    void UpdateStage() {}
    void SetItem() {}
};

}  // namespace vellomir
