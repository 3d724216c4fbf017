#pragma once
// EnemyDivisionChild: a small ghost left by a split. It flies straight along the diagonal it was
// given at its template's speed, bouncing at the enemy bounds and slowing while lit; having no
// full-speed step to return to, a child once lit and left stands still.
#include "game/enemy/EnemyMove.h"

namespace vellomir {

class EnemyDivisionChild : public EnemyMove {
public:
    // The flight: the direction at the template's m_speed (it comes before SetData).
    void SetVec(glm::vec3 direction);

protected:
    void updateRandVec() override {}
};

}  // namespace vellomir
