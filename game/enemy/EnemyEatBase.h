#pragma once
// EnemyEatBase: a ghost that eats. What its mouth (EnemyEatHitObj) touches it swallows: the meal
// heals it by the eaten ghost's full hit points (beyond its own full health) and every picture of
// it grows by m_addScale. The eaten ghost is gone at once and gives nothing.
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyEatBase : public EnemyBase {
public:
    // Template value: the growth per meal.
    glm::vec3 m_addScale{1.0f, 1.0f, 1.0f};

    void Eat(EnemyBase* enemy) override;
    void Recovery(EnemyBase* enemy) override;
};

}  // namespace vellomir
