#pragma once
// EnemyBombBase: a bomb ghost. Its last act opens a spotlight bomb at the place of the player's
// light (not its own), which hits every ghost inside it with a tenth of the bomb ghost's full hit
// points each physics step for two seconds. EnemyBombStay stands still.
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyBombBase : public EnemyBase {
public:
    void PrevDeath() override;
};

class EnemyBombStay : public EnemyBombBase {};

}  // namespace vellomir
