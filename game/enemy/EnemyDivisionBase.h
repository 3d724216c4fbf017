#pragma once
// EnemyDivisionBase: splits when it dies. Its last act makes Param 0 children (at most four) from
// the template named after it with "_Child", at its place, flying off toward the four diagonals;
// the children have the made-up row Hp Param 1, Score Param 2, Speed Param 3 (scaled like any
// ghost of the stage). The movers (EnemyDivisionMovers.h) say how the parent moves.
#include <array>

#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyDivisionBase : public EnemyBase {
public:
    static constexpr std::array<glm::vec3, 4> m_vecTable{{
        {-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f},
    }};

    // Template value (then the row's Param 0).
    int m_divisionNum = 0;

    const EnemyModel& childModel() const { return m_childModel; }

    void SetData(const EnemyModel& model) override;
    void PrevDeath() override;

protected:
    EnemyModel m_childModel;
};

}  // namespace vellomir
