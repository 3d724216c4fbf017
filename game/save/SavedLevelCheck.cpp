/*
 * Looks up the saved level and the one after it for three upgrades in the Store table, and gives a
 * message for the first row that is absent. The saved level is tested before the next, upgrade by
 * upgrade, in the order of the array.
 */
#include "game/save/SavedLevelCheck.h"

#include <array>
#include <string_view>

#include "game/data/GameTables.h"
#include "game/save/SaveRecord.h"

namespace vellomir {
namespace {

bool InTable(int level) { return level >= 1 && level <= GameTables::StoreModelMax; }

std::string NoRow(int level, const std::string& which) {
    return "Start-up stops: the table " + std::string(StoreModel::RESOURCE_PATH) + " has no row for level " +
           std::to_string(level) + ", " + which;
}

}  // namespace

std::optional<std::string> FindUnpricedSavedLevel(const SaveRecord& record, const GameTables& tables) {
    struct Upgrade { std::string_view name; int level; };
    const std::array upgrades{Upgrade{"light damage", record.m_lightDamageLevel},
                              Upgrade{"light size", record.m_lightSizeLevel},
                              Upgrade{"laser size", record.m_laserSizeLevel}};
    for (const auto& [name, level] : upgrades) {
        // A level outside the table is no fault here. Level 0 skips this test, but the next one
        // still looks up row 1; at StoreModelMax only this test applies.
        if (InTable(level) && !tables.GetStoreModel(level)) {
            return NoRow(level, "the " + std::string(name) + " level the save holds");
        }
        // Tested before adding, so a damaged save's largest int cannot overflow.
        if (level < GameTables::StoreModelMax && InTable(level + 1) && !tables.GetStoreModel(level + 1)) {
            return NoRow(level + 1, "the next " + std::string(name) + " level the shop sells (the save holds " +
                                        std::to_string(level) + ")");
        }
    }
    return std::nullopt;
}

}  // namespace vellomir
