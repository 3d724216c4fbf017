/*
 * Reads the split from the stage row, then carries it out in PrevDeath, placing the children under
 * the same parent object and entering them with StageEnemyManager.
 */
#include "game/enemy/EnemyDivisionBase.h"

#include <algorithm>

#include "game/enemy/EnemyChildTemplate.h"
#include "game/enemy/EnemyDivisionChild.h"
#include "game/enemy/StageEnemyManager.h"

namespace vellomir {

void EnemyDivisionBase::SetData(const EnemyModel& model) {
    EnemyBase::SetData(model);
    m_divisionNum = GetParamInt(model, 0);
    m_childModel = ChildModel(model, 1);
}

void EnemyDivisionBase::PrevDeath() {
    auto prefab = LoadChildTemplate(gameObject());
    if (!prefab) return;
    // The table may ask for more, but there are four diagonals.
    int count = std::min(m_divisionNum, static_cast<int>(m_vecTable.size()));
    // A Param 0 of 6 makes four children; 2 uses the first two table entries, both with y -1; 0
    // makes none.
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = InstantiateAt(*prefab, transform().parent(), transform().localPosition());
        auto* child = object.GetComponent<EnemyDivisionChild>();
        if (!child) {
            engine::Log::Error(object.name() + " is no EnemyDivisionChild: the split leaves nothing");
            engine::Destroy(object);
            continue;
        }
        // SetVec reads m_speed, which SetData replaces with the row's speed, so the swapped order
        // would change the flight's pace.
        child->SetVec(m_vecTable[static_cast<std::size_t>(i)]);
        child->SetAction(true);
        child->SetData(m_childModel);
        StageEnemyManager::I()->EntryEnemy(child);
    }
}

}  // namespace vellomir
