#pragma once
// GameTables: the six design tables, lookups by id and the shop's price rule. A plain value, built once
// at start (GlobalDataManager owns it) and only read afterwards.
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/data/CsvColumn.h"
#include "game/data/EnemyModel.h"
#include "game/data/StageEnemyModel.h"
#include "game/data/StageModel.h"
#include "game/data/StoreModel.h"
#include "game/data/TutorialEventModel.h"
#include "game/data/TutorialModel.h"

namespace vellomir {

class GameTables {
public:
    // The highest level whose price comes from the store table; higher levels use the formula.
    static constexpr int StoreModelMax = 999;
    static constexpr float StoreMoneyPow = 2.0f;
    static constexpr float StoreMoneyRatio = 20.0f;
    static constexpr int StoreLightLevelOffset = 50;

    // Calls f.template operator()<T>() for each record type, in loading order.
    template <class F>
    static void ForEachTableType(F&& f) {
        f.template operator()<TutorialModel>();
        f.template operator()<TutorialEventModel>();
        f.template operator()<StageModel>();
        f.template operator()<StageEnemyModel>();
        f.template operator()<EnemyModel>();
        f.template operator()<StoreModel>();
    }

    // The rows of a table, in the order of its text.
    template <CsvRecord T>
    const std::vector<T>& Table() const { return TableOf<T>(*this); }
    template <CsvRecord T>
    void SetTable(std::vector<T> rows) { TableOf<T>(*this) = std::move(rows); }

    const std::vector<TutorialModel>& tutorialModels() const { return m_tutorialModels; }
    const std::vector<TutorialEventModel>& tutorialEventModels() const { return m_tutorialEventModels; }
    const std::vector<StageModel>& stageModels() const { return m_stageModels; }
    const std::vector<StageEnemyModel>& stageEnemyModels() const { return m_stageEnemyModels; }
    const std::vector<EnemyModel>& enemyModels() const { return m_enemyModels; }
    const std::vector<StoreModel>& storeModels() const { return m_storeModels; }

    // The first row whose Id equals the argument, or nullptr. Ids need not be sorted or dense.
    // The pointer stays valid while the tables live (the whole run).
    const EnemyModel* GetEnemyModel(int id) const;
    const StageEnemyModel* GetStageEnemyModel(int id) const;
    const StoreModel* GetStoreModel(int level) const;

    // Gold price of reaching a level of light damage, light size and laser size. Up to StoreModelMax
    // the store row's Damage or Light column; above it (level - 1)^2 x 20 for damage and
    // (level + 49)^2 x 20 for light and laser, in single precision. A missing row is priced by the
    // formula with an error line (start-up has checked the rows the saved levels need: SavedLevelCheck).
    int GetStoreMoneyDamage(int level) const;
    int GetStoreMoneyLight(int level) const;
    int GetStoreMoneyLaser(int level) const { return GetStoreMoneyLight(level); }

private:
    // The member holding a record type's table (const or not, as self is).
    template <CsvRecord T, class Self>
    static auto& TableOf(Self& self);
    // A store row for a level the table must price, or nullptr with an error line.
    const StoreModel* PricedRow(int level, std::string_view upgrade) const;

    std::vector<TutorialModel> m_tutorialModels;
    std::vector<TutorialEventModel> m_tutorialEventModels;
    std::vector<StageModel> m_stageModels;
    std::vector<StageEnemyModel> m_stageEnemyModels;
    std::vector<EnemyModel> m_enemyModels;
    std::vector<StoreModel> m_storeModels;
};

template <CsvRecord T, class Self>
auto& GameTables::TableOf(Self& self) {
    if constexpr (std::is_same_v<T, TutorialModel>) return self.m_tutorialModels;
    else if constexpr (std::is_same_v<T, TutorialEventModel>) return self.m_tutorialEventModels;
    else if constexpr (std::is_same_v<T, StageModel>) return self.m_stageModels;
    else if constexpr (std::is_same_v<T, StageEnemyModel>) return self.m_stageEnemyModels;
    else if constexpr (std::is_same_v<T, EnemyModel>) return self.m_enemyModels;
    else {
        static_assert(std::is_same_v<T, StoreModel>, "not one of the six table records");
        return self.m_storeModels;
    }
}

}  // namespace vellomir
