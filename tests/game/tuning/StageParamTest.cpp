// The tuning record's text form and the level formulas.
#include <gtest/gtest.h>

#include "game/tuning/LevelFormulas.h"
#include "game/tuning/StageParamData.h"

namespace vellomir {
namespace {

// Checks that a comma-separated text turns into a tuning record and back, and that damage and item
// times follow from that record. Fields are matched by position alone, so their order is part of
// the format. A piece that cannot be read costs only its own field, which keeps its default. The
// formula tests use a default record, so changing a default moves their numbers too.
TEST(StageParamText, EmptyOrBlankPiecesGiveTheDefaults) {
    EXPECT_EQ(StringToParamData(""), StageParamData{});
    EXPECT_EQ(StringToParamData(std::string(24, ',')), StageParamData{});
}

TEST(StageParamText, UnreadablePiecesFallBackFieldByField) {
    StageParamData data = StringToParamData("30,ten");
    EXPECT_EQ(data.LIMIT_TIME, 30.0f);
    EXPECT_EQ(data.ATTACK_DAMAGE_INIT, 10);
    // With the one field that was read put back to its default, equality of the whole record shows
    // that the unreadable and the absent pieces left their defaults.
    data.LIMIT_TIME = 20.0f;
    EXPECT_EQ(data, StageParamData{});

    // A fraction is no whole number, and an infinity is no usable time.
    EXPECT_EQ(StringToParamData(",12.5").ATTACK_DAMAGE_INIT, 10);
    EXPECT_EQ(StringToParamData("inf").LIMIT_TIME, 20.0f);
    // Too large even for a double, so the range failure must lead to the default as well.
    EXPECT_EQ(StringToParamData("1e400").LIMIT_TIME, 20.0f);
    EXPECT_EQ(StringToParamData("25x").LIMIT_TIME, 20.0f);
}

TEST(StageParamText, ReadsEveryFieldInOrderAndIgnoresExtraPieces) {
    std::string text;
    // Each field gets its own 1-based position as its value, so a swapped or skipped field shows
    // up as a wrong number below.
    for (int i = 0; i < StageParamData::FIELD_COUNT; ++i) text += std::to_string(i + 1) + ",";
    text += "99,100";
    StageParamData data = StringToParamData(text);
    EXPECT_EQ(data.LIMIT_TIME, 1.0f);
    EXPECT_EQ(data.ATTACK_DAMAGE_INIT, 2);
    EXPECT_EQ(data.ENEMY_HIT_RATIO, 8);
    EXPECT_EQ(data.STAGE_CLEAR_ADD_TIME_NORMAL, 13.0f);
    EXPECT_EQ(data.BATTERY_ITEM_DEFAULT_NUM, 24);
}

TEST(StageParamText, WritesShortestNumbersAndReadsThemBack) {
    StageParamData data;
    std::string text = ParamDataToString(data);
    EXPECT_EQ(text, "20,10,12,400,200,40,28,35,1,5,5,0,400,12,0.5,10,1,5,1,100,5,4,400,1");
    EXPECT_EQ(StringToParamData(text), data);

    data.LIMIT_TIME = 12.5f;
    // Both fractions are exact in binary, so the round trip can be compared with plain equality.
    data.START_ITEM_OFFSET_POS = 0.0625f;
    data.ATTACK_DAMAGE_INIT = -3;
    EXPECT_EQ(StringToParamData(ParamDataToString(data)), data);
    EXPECT_EQ(ParamDataToString(data).substr(0, 8), "12.5,-3,");
}

TEST(LevelFormulas, AttackDamageByItemsAndBonus) {
    StageParamData data;
    struct Case { int level; bool wide, laser, bonus; int damage; };
    // Each level past the first adds 5, so level 3 gives 10 + 2 * 5 = 20; level 2 in a bonus gives
    // 30, twice 15. The wide light leaves the damage as it is.
    for (const Case& c : {Case{1, false, false, false, 10}, Case{3, false, false, false, 20},
                          Case{3, true, false, false, 20}, Case{3, false, true, false, 100},
                          Case{1, true, true, true, 100}, Case{2, false, false, true, 30}}) {
        EXPECT_EQ(AttackDamage(data, c.level, c.wide, c.laser, c.bonus), c.damage)
            << "level " << c.level << " wide " << c.wide << " laser " << c.laser << " bonus " << c.bonus;
    }
}

TEST(LevelFormulas, ItemTimesAndBombDamage) {
    StageParamData data;
    // Level 1 is the base and adds nothing: level 4 gives 10 + 3 * 1 seconds, and a bomb at level
    // 3 gives 1000 + 2 * 50.
    EXPECT_EQ(LightSizeTime(data, 1), 10.0f);
    EXPECT_EQ(LightSizeTime(data, 4), 13.0f);
    EXPECT_EQ(LaserTime(data, 2), 11.0f);
    EXPECT_EQ(BombDamage(data, 1), 1000);
    EXPECT_EQ(BombDamage(data, 3), 1100);
}

}  // namespace
}  // namespace vellomir
