#pragma once
// GlobalDataManager: owns the six design tables for the whole run. Start-up calls RequestData once
// and waits for isRequestData; afterwards the tables are only read.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/base/Singleton.h"
#include "game/data/GameTables.h"

namespace vellomir {

class GlobalDataManager : public Singleton<GlobalDataManager> {
public:
    static constexpr int StoreModelMax = GameTables::StoreModelMax;
    static constexpr float StoreMoneyPow = GameTables::StoreMoneyPow;
    static constexpr float StoreMoneyRatio = GameTables::StoreMoneyRatio;
    static constexpr int StoreLightLevelOffset = GameTables::StoreLightLevelOffset;

    // Asks the server source for each table and, as it is offline, converts the local resources
    // ("Data/Tutorial" ... "Data/Store"); isRequestData is true when this returns. A missing table
    // resource (it stays empty) or an empty Stage table raises the StartupFault; a new request
    // clears the fault of an earlier start first.
    void RequestData();
    bool isRequestData() const { return m_isRequestData; }

    const std::vector<TutorialModel>& tutorialModels() const { return m_tables.tutorialModels(); }
    const std::vector<TutorialEventModel>& tutorialEventModels() const { return m_tables.tutorialEventModels(); }
    const std::vector<StageModel>& stageModels() const { return m_tables.stageModels(); }
    const GameTables& tables() const { return m_tables; }

    // The first row with the id, or nullptr (valid for the whole run).
    const EnemyModel* GetEnemyModel(int id) const { return m_tables.GetEnemyModel(id); }
    const StageEnemyModel* GetStageEnemyModel(int id) const { return m_tables.GetStageEnemyModel(id); }
    const StoreModel* GetStoreModel(int level) const { return m_tables.GetStoreModel(level); }

    // Gold price of reaching a level (the shop passes the current level + 1); see GameTables.
    int GetStoreMoneyDamage(int level) const { return m_tables.GetStoreMoneyDamage(level); }
    int GetStoreMoneyLight(int level) const { return m_tables.GetStoreMoneyLight(level); }
    int GetStoreMoneyLaser(int level) const { return m_tables.GetStoreMoneyLaser(level); }

private:
    static constexpr std::size_t TABLE_COUNT = 6;

    engine::Routine RequestRoutine();
    // Clears the table's flag and asks the server source for it, falling back to the local resource.
    template <CsvRecord T>
    void RequestTable(std::size_t index);

    GameTables m_tables;
    std::array<bool, TABLE_COUNT> m_isTableLoaded{};
    bool m_isRequestData = false;
    engine::RoutineHandle m_request;
};

}  // namespace vellomir
