#pragma once
// EnemyBonusBase: a ghost worth many points that crosses the stage once. It starts off the left
// edge at StartPos, whatever its spawn point, flies straight right at Speed ÷ 100 a frame (slowed
// while lit) and escapes, gone without a score, once it is past EndPosX.
#include "game/enemy/EnemyMovers.h"

namespace vellomir {

class EnemyBonusBase : public SlowingMover<EnemyBase> {
public:
    static constexpr float EndPosX = 11.0f;
    static constexpr glm::vec3 StartPos{-11.0f, 5.0f, 0.0f};

    void Update() override;
    void SetStartPos() override;

protected:
    // Always straight to the right, with no bounds to turn it.
    void updateRandVec() override;
    void UpdateMove() override;
};

}  // namespace vellomir
