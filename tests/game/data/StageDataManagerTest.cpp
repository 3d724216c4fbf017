// Stage data built from the Stage and StageEnemy tables, and the lap arithmetic of stage numbers.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/data/CsvConvert.h"
#include "game/data/GameTables.h"
#include "game/data/StageDataManager.h"

namespace vellomir {
namespace {

// Checks how StageDataManager builds stage data from Stage and StageEnemy rows, and how stage
// numbers beyond the last row wrap into laps. Tables converts two CSV texts into a GameTables and
// leaves the other tables unset; each test passes one to Initialize before it asks for a stage.
// The later tests cover unusable group entries, the limits of the enemy count and the reports for
// empty input.
GameTables Tables(const std::string& stageText, const std::string& groupText) {
    GameTables tables;
    tables.SetTable(CsvConvert::ConvertModel<StageModel>(stageText));
    tables.SetTable(CsvConvert::ConvertModel<StageEnemyModel>(groupText));
    return tables;
}

TEST(StageDataManager, StageNumbersRunOnPastTheTableInLaps) {
    std::string stages = "Id,BgId,EnemyDataId";
    // BgId repeats the row number, so m_bgId later tells which row was served. The line feed goes
    // before each row, because one at the end would add a default record as a 51st stage.
    for (int row = 1; row <= 50; ++row) stages += "\n" + std::to_string(row) + "," + std::to_string(row) + ",1";
    StageDataManager manager;
    manager.Initialize(Tables(stages, "Id,EnemyId,EnemyNum\n1,1001,1"));
    ASSERT_EQ(manager.StageCount(), 50);

    struct Case { int stageNo; int row; int lap; };
    // Row is (n - 1) % 50 + 1 and lap is (n - 1) / 50 + 1. Stage 62 gives 61, so row 12 of lap 2;
    // stage 100 gives 99, so still row 50 of lap 2.
    const Case cases[] = {{1, 1, 1}, {50, 50, 1}, {51, 1, 2}, {62, 12, 2}, {100, 50, 2}, {101, 1, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(manager.GetOrgStageNo(c.stageNo), c.row) << c.stageNo;
        EXPECT_EQ(manager.GetStageLap(c.stageNo), c.lap) << c.stageNo;
        EXPECT_EQ(manager.GetStageData(c.stageNo).m_bgId, c.row) << c.stageNo;
    }
}

TEST(StageDataManager, EachEnemyDataIdEntryGetsASlotAndOnlyKnownGroupsCount) {
    StageDataManager manager;
    manager.Initialize(Tables("Id,NextStageEnemyNum,PositionNo,EnemyDataId,BgId,EnemyRevision\n"
                              "1,2,0,\"3,x,5, 9 ,7\",4,150",
                              "Id,EnemyId,EnemyNum\n3,1001,2\n5,1002,4\n5,1003,8\n7,2002,1"));
    const StageData& stage = manager.GetStageData(1);
    EXPECT_EQ(stage.m_nextStageEnemyNum, 2);
    EXPECT_EQ(stage.m_positionNo, 0);  // the spawner plays 0 as layout 1
    EXPECT_EQ(stage.m_bgId, 4);
    EXPECT_EQ(stage.m_enemyRevision, 150);
    // Unusable entries keep an empty slot, so the entries after them hold their position in the
    // list.
    ASSERT_EQ(stage.m_enemyData.size(), 5u);
    ASSERT_TRUE(stage.m_enemyData[0].has_value());
    EXPECT_EQ(stage.m_enemyData[0]->m_enemyId, 1001);
    EXPECT_FALSE(stage.m_enemyData[1].has_value());  // not an integer
    ASSERT_TRUE(stage.m_enemyData[2].has_value());
    EXPECT_EQ(stage.m_enemyData[2]->m_enemyId, 1002);  // the first row of a repeated group id
    EXPECT_FALSE(stage.m_enemyData[3].has_value());    // no group 9
    EXPECT_EQ(stage.m_enemyData[4]->m_enemyId, 2002);
    // Groups 3, 5 and 7 count. The second row of group 5, with 8 enemies, adds nothing.
    EXPECT_EQ(stage.m_enemyNum, 2 + 4 + 1);
}

TEST(StageDataManager, TheEnemyCountStopsAtTheLimitsOfAnInt) {
    StageDataManager manager;
    manager.Initialize(Tables("Id,EnemyDataId\n1,\"1,1\"\n2,\"2,2\"",
                              "Id,EnemyId,EnemyNum\n1,1001,2147483647\n2,1001,-2147483648"));
    // Stage 1 names its group twice, and 2 x 2147483647 does not fit an int.
    EXPECT_EQ(manager.GetStageData(1).m_enemyNum, 2147483647);
    // Written as a subtraction because 2147483648 is not an int literal, so a plain minus sign
    // would not give an int.
    EXPECT_EQ(manager.GetStageData(2).m_enemyNum, -2147483647 - 1);
}

TEST(StageDataManager, AStageWithoutEnemyGroupsIsReportedAndHasNoEnemies) {
    engine::LogCapture log;
    StageDataManager manager;
    // Group 0 exists on purpose: if the empty field were read as 0, it would match and bring 3
    // enemies.
    manager.Initialize(Tables("Id,EnemyDataId\n4,", "Id,EnemyId,EnemyNum\n0,1001,3"));
    // Stage numbers follow the row's position, not its Id, so the row with Id 4 is stage 1.
    const StageData& stage = manager.GetStageData(1);
    EXPECT_EQ(stage.m_enemyNum, 0);
    ASSERT_EQ(stage.m_enemyData.size(), 1u);
    EXPECT_FALSE(stage.m_enemyData[0].has_value());
    EXPECT_TRUE(log.Contains("stage row 4 names no enemy groups"));
}

TEST(StageDataManager, AnEmptyStageTableIsReportedAndPlaysOneStageWithoutEnemies) {
    engine::LogCapture log;
    StageDataManager manager;
    manager.Initialize(Tables("Id,EnemyDataId", "Id"));
    EXPECT_EQ(manager.StageCount(), 1);
    EXPECT_EQ(manager.GetStageData(7).m_enemyNum, 0);
    // With a count of one, each stage number is a lap of its own: (7 - 1) / 1 + 1 = 7.
    EXPECT_EQ(manager.GetStageLap(7), 7);
    EXPECT_TRUE(log.Contains("Data/Stage has no rows"));
}

}  // namespace
}  // namespace vellomir
