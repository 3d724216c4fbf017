/*
 * Answers lookups in the design tables and works out upgrade prices. A price request first asks
 * PricedRow for a store row and uses its column; when that gives nullptr, FormulaPrice computes
 * the price from the level.
 */
#include "game/data/GameTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/math/ExpLog.h"

namespace vellomir {

namespace {

template <class T>
const T* FindById(const std::vector<T>& rows, int id) {
    // A linear scan, so rows may stand in any order and the first of two equal ids wins.
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const T& row) { return row.Id == id; });
    return found == rows.end() ? nullptr : &*found;
}

// base^StoreMoneyPow x StoreMoneyRatio in single precision, cut toward zero; kept within int.
// The base is wide because levels come from the save, where any int may stand.
int FormulaPrice(std::int64_t base) {
    const float power = engine::math::Pow(static_cast<float>(base), GameTables::StoreMoneyPow);
    const float price = power * GameTables::StoreMoneyRatio;
    // The int maximum rounds up to 2147483648 as a float, so this comparison catches every price
    // too large for the cast below, which would be undefined.
    if (price >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(price);
}

}  // namespace

const EnemyModel* GameTables::GetEnemyModel(int id) const { return FindById(m_enemyModels, id); }

const StageEnemyModel* GameTables::GetStageEnemyModel(int id) const { return FindById(m_stageEnemyModels, id); }

const StoreModel* GameTables::GetStoreModel(int level) const { return FindById(m_storeModels, level); }

const StoreModel* GameTables::PricedRow(int level, std::string_view upgrade) const {
    // Levels outside the range return without a log line, since the formula is their normal price;
    // only a gap inside the range is an error.
    if (level < 1 || level > StoreModelMax) return nullptr;  // the table prices levels 1 to StoreModelMax
    const StoreModel* row = GetStoreModel(level);
    if (!row) {
        engine::Log::Error("GameTables: Data/Store has no row for level " + std::to_string(level) + "; the " +
                           std::string(upgrade) + " price falls back to the formula");
    }
    return row;
}

int GameTables::GetStoreMoneyDamage(int level) const {
    if (const StoreModel* row = PricedRow(level, "damage")) return row->Damage;
    // Widened before subtracting, so the smallest int can't overflow. Level 1000 gives 999 squared
    // x 20 = 19960020.
    return FormulaPrice(std::int64_t{level} - 1);
}

int GameTables::GetStoreMoneyLight(int level) const {
    if (const StoreModel* row = PricedRow(level, "light")) return row->Light;
    // The offset makes light dearer than damage under the formula: level 1000 gives 1049 squared x
    // 20 = 22008020.
    return FormulaPrice(std::int64_t{level} - 1 + StoreLightLevelOffset);
}

}  // namespace vellomir
