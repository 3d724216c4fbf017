// The Store rows a loaded save relies on: its upgrade levels and the next ones the shop sells.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "game/data/CsvConvert.h"
#include "game/data/GameTables.h"
#include "game/save/SaveRecord.h"
#include "game/save/SavedLevelCheck.h"

namespace vellomir {
namespace {

// Rows 1 to 999 except 37 and 500.
GameTables StoreWithGaps() {
    std::string text = "Id,Light,Damage";
    for (int level = 1; level <= GameTables::StoreModelMax; ++level) {
        if (level != 37 && level != 500) text += "\n" + std::to_string(level) + ",1,1";
    }
    GameTables tables;
    tables.SetTable(CsvConvert::ConvertModel<StoreModel>(text));
    return tables;
}

TEST(SavedLevelCheck, NamesTheFirstSavedOrNextLevelWithoutARow) {
    struct Case { int damage, size, laser; std::optional<std::string> fault; };
    const std::vector<Case> cases = {
        {1, 0, 0, std::nullopt},  // a new game
        {37, 0, 0, "has no row for level 37, the light damage level the save holds"},
        {1, 36, 0, "has no row for level 37, the next light size level the shop sells (the save holds 36)"},
        {1, 0, 499, "has no row for level 500, the next laser size level the shop sells (the save holds 499)"},
        {38, 501, 0, std::nullopt},  // rows below a saved level are never read again
        {999, 999, 999, std::nullopt},  // level 1000 is priced by the formula
        {5000, INT_MAX, INT_MAX, std::nullopt},
        {-3, -1, INT_MIN, std::nullopt},  // no level of the table
    };
    const GameTables tables = StoreWithGaps();
    for (const Case& c : cases) {
        SaveRecord record;
        record.m_lightDamageLevel = c.damage;
        record.m_lightSizeLevel = c.size;
        record.m_laserSizeLevel = c.laser;
        const std::optional<std::string> fault = FindUnpricedSavedLevel(record, tables);
        const std::string label = std::to_string(c.damage) + "/" + std::to_string(c.size) + "/" + std::to_string(c.laser);
        ASSERT_EQ(fault.has_value(), c.fault.has_value()) << label << ": " << fault.value_or("none");
        if (!fault) continue;
        EXPECT_EQ(*fault, "Start-up stops: the table Data/Store " + *c.fault) << label;
    }
}

}  // namespace
}  // namespace vellomir
