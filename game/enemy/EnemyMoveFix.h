#pragma once
// EnemyMoveFix: the formation mover of spawn layouts 2 and 3. Each ghost keeps to a 6 x 6 box
// around the stage's formation offset: in layout 3 (and layout 2, row 0) it shuttles along its
// direction; in layout 2, rows 1 and 2, it runs the box's edges, turns corners and cuts across,
// rotating one way in row 1 and the other in row 2. In any other layout it stands still.
#include <array>

#include "game/enemy/EnemyMove.h"

namespace vellomir {

class EnemyMoveFix : public EnemyMove {
public:
    static constexpr float SIZE_RANGE = 3.0f;
    static constexpr std::array<std::array<glm::vec2, 4>, 3> m_vecTables2{{
        {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
        {{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}},
        {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}},
    }};
    static constexpr std::array<std::array<glm::vec2, 8>, 1> m_vecTables3{{
        {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}},
    }};

    glm::vec2 GetOffsetPos(int stageRandNo) override;
    void SetPos(int randTableNo, int positionNo, int tableNo, int stageRandNo) override;

    int randTableNo() const { return m_randTableNo; }
    int tableNo() const { return m_tableNo; }

protected:
    void updateRandVec() override {}
    void UpdateMove() override;

private:
    void SetVec(glm::vec2 direction);
    // Puts the ghost back on its box's edge, the first axis found outside only; true when it did.
    bool ClampVec();
    void BounceStep();
    void TableStep();
    int Next(int tableNo) const;

    int m_positionNo = 0;
    int m_tableNo = 0;
    int m_moveCount = 0;
    int m_randTableNo = 0;
    glm::vec2 m_offset{0.0f};
};

}  // namespace vellomir
