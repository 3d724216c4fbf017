/*
 * Moves a formation ghost by a fixed step per frame and picks a new direction when it reaches its
 * box's edge. SetPos chooses the table row, the centre of the box and the first step; after that
 * ClampVec's result is the sole trigger for a turn. m_tableNo and m_moveCount carry the place in
 * the turn sequence from one hit to the next. SetVec scales by m_speed, so the speed must be set
 * before SetPos runs.
 */
#include "game/enemy/EnemyMoveFix.h"

#include <string>

#include "engine/core/Log.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

namespace {
constexpr int ROW_LENGTH = 4;
}

// An index outside the table gives a zero offset, which centres the box on the local origin.
glm::vec2 EnemyMoveFix::GetOffsetPos(int stageRandNo) {
    const auto& table = StageEnemyManager::OffsetTable;
    return stageRandNo >= 0 && stageRandNo < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(stageRandNo)]
                                                                              : glm::vec2(0.0f);
}

void EnemyMoveFix::SetPos(int randTableNo, int positionNo, int tableNo, int stageRandNo) {
    m_moveCount = 0;
    // Layout 2 alone varies its row: a randTableNo of 7 gives row 1. Layout 3 has a single row, so
    // it keeps 0.
    m_randTableNo = positionNo == 2 ? randTableNo % 3 : 0;
    m_positionNo = positionNo;
    m_tableNo = tableNo;
    m_vec = m_orgVec = glm::vec3(0.0f);
    if (positionNo != 2 && positionNo != 3) return;
    std::size_t rowLength = positionNo == 3 ? m_vecTables3[0].size() : m_vecTables2[0].size();
    if (tableNo < 0 || static_cast<std::size_t>(tableNo) >= rowLength) {
        // A layout with more points than the direction table: that ghost stands rather than read past it.
        engine::Log::Error("StagePosition_" + std::to_string(positionNo) + " has more spawn points than the " +
                           std::to_string(rowLength) + " formation directions; point " + std::to_string(tableNo) +
                           " stands still");
        // Layout 0 matches neither branch of UpdateMove, and the step was zeroed above.
        m_positionNo = 0;
        return;
    }
    glm::vec2 direction = positionNo == 3 ? m_vecTables3[0][static_cast<std::size_t>(tableNo)]
                                          : m_vecTables2[static_cast<std::size_t>(m_randTableNo)][static_cast<std::size_t>(tableNo)];
    m_offset = GetOffsetPos(stageRandNo);
    SetVec(direction);
}

void EnemyMoveFix::SetVec(glm::vec2 direction) {
    // Normalizing gives a diagonal such as (1, 1) the same speed as (1, 0). The direction must not
    // be zero; no table entry is, nor is the sum of two neighbours in rows 1 and 2.
    m_vec = m_orgVec = glm::vec3(glm::normalize(direction) * m_speed / StageParamManager::ENEMY_SPEED_RATIO, 0.0f);
}

bool EnemyMoveFix::ClampVec() {
    glm::vec3 pos = transform().localPosition();
    // The comparisons are strict, so standing exactly on the edge is no hit. With an offset of 1
    // the upper x limit is 4, and 4.1 is put back to 4.
    if (pos.x > m_offset.x + SIZE_RANGE) pos.x = m_offset.x + SIZE_RANGE;
    else if (pos.x < m_offset.x - SIZE_RANGE) pos.x = m_offset.x - SIZE_RANGE;
    else if (pos.y > m_offset.y + SIZE_RANGE) pos.y = m_offset.y + SIZE_RANGE;
    else if (pos.y < m_offset.y - SIZE_RANGE) pos.y = m_offset.y - SIZE_RANGE;
    else return false;
    transform().SetLocalPosition(pos);
    return true;
}

void EnemyMoveFix::UpdateMove() {
    if (!m_isAction) return;
    if (m_positionNo == 3 || (m_positionNo == 2 && m_randTableNo == 0)) BounceStep();
    else if (m_positionNo == 2) TableStep();
}

void EnemyMoveFix::BounceStep() {
    transform().SetLocalPosition(transform().localPosition() + m_vec);
    if (!ClampVec()) return;
    m_vec = -m_vec;
    // Turned along with m_vec, so that the full-speed step keeps pointing the same way.
    m_orgVec = -m_orgVec;
}

int EnemyMoveFix::Next(int tableNo) const {
    // Row 1 goes from 3 to 0 and row 2 from 0 to 3; adding ROW_LENGTH first keeps the remainder
    // from going negative.
    return m_randTableNo == 1 ? (tableNo + 1) % ROW_LENGTH : (tableNo + ROW_LENGTH - 1) % ROW_LENGTH;
}

void EnemyMoveFix::TableStep() {
    transform().SetLocalPosition(transform().localPosition() + m_vec);
    if (!ClampVec()) return;
    const auto& row = m_vecTables2[static_cast<std::size_t>(m_randTableNo)];
    int t = m_tableNo;
    glm::vec2 direction;
    // Three hits make one cycle. Row 1 from entry 0 goes down (entry 1), then diagonally by (1, 0)
    // + (0, 1) with entry 2 stored, then left (entry 0), where the cycle starts again.
    if (m_moveCount == 0) {
        t = Next(t);
        direction = row[static_cast<std::size_t>(t)];
    } else if (m_moveCount == 1) {
        int c = Next(t);
        int d = Next(c);
        t = c;
        direction = row[static_cast<std::size_t>(c)] + row[static_cast<std::size_t>(d)];
    } else {
        t = (t + 2) % ROW_LENGTH;
        direction = row[static_cast<std::size_t>(t)];
    }
    m_tableNo = t;
    SetVec(direction);
    m_moveCount = (m_moveCount + 1) % 3;
}

}  // namespace vellomir
