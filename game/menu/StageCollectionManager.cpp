/*
 * Passes the saved records to the collection panel, decides what its close button does, and finds
 * an enemy id's place in the collection table.
 */
#include "game/menu/StageCollectionManager.h"

#include "game/menu/MenuUIManager.h"
#include "game/save/SaveDataManager.h"
#include "game/services/Production.h"

namespace vellomir {

void StageCollectionManager::Setup(Callback onClose) {
    // The callback is kept even when Fill returns early because the menu or the save data is
    // absent.
    Fill();
    m_onClose = std::move(onClose);
}

void StageCollectionManager::Fill() const {
    if (!MenuUIManager::IsValid() || !SaveDataManager::IsValid()) return;
    SaveDataManager& save = *SaveDataManager::I();
    MenuUIManager::I()->SetupCollect(Production::CollectDataTable(), save.enemyDeathNum(), save.maxScore(), save.maxEnemyCount(),
                                     save.maxCombo(), save.maxBonusNum());
}

void StageCollectionManager::OnPushClose() {
    if (m_onClose) {
        m_onClose();
        return;
    }
    if (!MenuUIManager::IsValid()) return;
    MenuUIManager::I()->ShowCollection(false);
    MenuUIManager::I()->ShowEndButtons(true);
}

int StageCollectionManager::GetEnemyDeathNum(int enemyId) const {
    const std::vector<Production::CollectData> table = Production::CollectDataTable();
    // The result is a row index, not an id: an id listed in the third row gives 2. Should an id
    // appear twice, the first row wins.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].enemyId == enemyId) return static_cast<int>(i);
    return -1;
}

}  // namespace vellomir
