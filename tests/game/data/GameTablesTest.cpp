// Lookups by id and the shop's price rule.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/CsvConvert.h"
#include "game/data/GameTables.h"

namespace vellomir {
namespace {

// Checks row lookup by id and the shop's price rule on tables converted from short CSV texts.
// SetUp fills one GameTables, fresh for each fixture test, and the tests read it back through the
// getters. A price comes from the store row when the level has one; otherwise it comes from a
// formula whose result is capped at the largest int. The last test needs no tables and only
// records the order in which ForEachTableType visits the model types.
class GameTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Id 1002 stands twice, so a lookup has to pick one of two rows, and the final line feed
        // leaves a default record at the end. The other two texts end without one.
        m_tables.SetTable(CsvConvert::ConvertModel<EnemyModel>("Id,Hp\n1002,10\n1001,20\n1002,30\n"));
        m_tables.SetTable(CsvConvert::ConvertModel<StageEnemyModel>("Id,EnemyId,EnemyNum\n5,1001,2\n5,1002,9"));
        m_tables.SetTable(
            CsvConvert::ConvertModel<StoreModel>("Id,Light,Damage\n1,3000,100\n2,5000,200\n999,21000000,19000000"));
    }
    GameTables m_tables;
};

TEST_F(GameTablesTest, LookupsReturnTheFirstRowWithTheIdOrNone) {
    ASSERT_NE(m_tables.GetEnemyModel(1002), nullptr);
    EXPECT_EQ(m_tables.GetEnemyModel(1002)->Hp, 10);
    EXPECT_EQ(m_tables.GetEnemyModel(1001)->Hp, 20);
    EXPECT_EQ(m_tables.GetEnemyModel(4242), nullptr);
    EXPECT_EQ(m_tables.GetStageEnemyModel(5)->EnemyId, 1001);
    EXPECT_EQ(m_tables.GetStoreModel(2)->Light, 5000);
    EXPECT_EQ(m_tables.GetStoreModel(3), nullptr);
}

TEST_F(GameTablesTest, TheDefaultRecordAfterAFinalLineFeedAnswersToIdZero) {
    const EnemyModel* blank = m_tables.GetEnemyModel(0);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->Hp, 0);
    // Comparing addresses shows that the lookup hands out the table's own element, and that the
    // default record is the last one.
    EXPECT_EQ(blank, &m_tables.enemyModels().back());
}

TEST_F(GameTablesTest, PricesUpToTheTableEndComeFromTheStoreRows) {
    EXPECT_EQ(m_tables.GetStoreMoneyDamage(1), 100);
    EXPECT_EQ(m_tables.GetStoreMoneyLight(2), 5000);
    // The store text has no laser column: the laser takes its price from Light.
    EXPECT_EQ(m_tables.GetStoreMoneyLaser(2), 5000);
    EXPECT_EQ(m_tables.GetStoreMoneyDamage(999), 19000000);
    EXPECT_EQ(m_tables.GetStoreMoneyLaser(999), 21000000);
}

TEST_F(GameTablesTest, PricesAboveTheTableFollowTheFormulaInSinglePrecision) {
    struct Case { int level; int damage; int light; };
    // Damage costs (level - 1)^2 x 20, light and laser (level + 49)^2 x 20. Level 1000 gives 999^2
    // x 20 = 19960020 and 1049^2 x 20 = 22008020.
    const Case cases[] = {
        {1000, 19960020, 22008020},
        {5000, 499800000, 509848000},  // not the exact 499800020: single precision
        {10000, 1999600000, 2019648000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_tables.GetStoreMoneyDamage(c.level), c.damage) << c.level;
        EXPECT_EQ(m_tables.GetStoreMoneyLight(c.level), c.light) << c.level;
        EXPECT_EQ(m_tables.GetStoreMoneyLaser(c.level), c.light) << c.level;
    }
}

// Levels come from the save, where a damaged but readable record may hold any int.
TEST_F(GameTablesTest, APriceTooLargeForAnIntIsCappedRatherThanWrapped) {
    EXPECT_EQ(m_tables.GetStoreMoneyLight(2000000), 2147483647);
    EXPECT_EQ(m_tables.GetStoreMoneyLight(INT_MAX), 2147483647);
    // Squaring makes a hugely negative level a huge positive price, so this too ends at the upper
    // limit.
    EXPECT_EQ(m_tables.GetStoreMoneyDamage(INT_MIN), 2147483647);
}

// Level 3 lies below the highest row, 999, but has no row itself, so a gap inside the table also
// falls back to the formula.
TEST_F(GameTablesTest, AMissingStoreRowIsReportedAndPricedByTheFormula) {
    engine::LogCapture log;
    EXPECT_EQ(m_tables.GetStoreMoneyDamage(3), 80);            // 2^2 x 20
    EXPECT_EQ(m_tables.GetStoreMoneyLight(3), 20 * 52 * 52);  // (3 + 49)^2 x 20
    EXPECT_TRUE(log.Contains("no row for level 3"));
}

TEST(GameTables, TablesLoadInTheStartupOrder) {
    std::vector<std::string> order;
    GameTables::ForEachTableType([&]<CsvRecord T>() { order.emplace_back(T::RESOURCE_PATH); });
    EXPECT_EQ(order, (std::vector<std::string>{"Data/Tutorial", "Data/TutorialEvent", "Data/Stage",
                                                "Data/StageEnemy", "Data/Enemy", "Data/Store"}));
}

}  // namespace
}  // namespace vellomir
