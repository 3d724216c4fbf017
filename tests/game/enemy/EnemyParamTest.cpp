// The kind-specific Param values of an enemy row, read by position.
#include <gtest/gtest.h>

#include "game/enemy/EnemyBase.h"
#include "game/enemy/EnemyKeys.h"

namespace vellomir {
namespace {

// Checks how the comma-separated Param text is read piece by piece, both as a whole number and as
// a decimal, and how an id becomes a template key and falls into the boss and no-battery groups.
// Row sets nothing but Param, so each reading depends on that text alone.
EnemyModel Row(std::string param) {
    EnemyModel model;
    model.Param = std::move(param);
    return model;
}

TEST(EnemyParamTest, PiecesReadByPositionAndMissingOrBadOnesReadZero) {
    struct Case {
        const char* param;
        int no;
        int whole;
        float decimal;
    };
    const Case cases[] = {
        {"3,0.5", 0, 3, 3.0f},
        {"3,0.5", 1, 0, 0.5f},  // a fraction is no whole number
        {"3,0.5", 2, 0, 0.0f},  // past the last piece
        {"", 0, 0, 0.0f},
        {"4, 12 ,x", 1, 12, 12.0f},
        {"4, 12 ,x", 2, 0, 0.0f},  // no number
        {"-2,+7", 0, -2, -2.0f},
        {"-2,+7", 1, 7, 7.0f},
        {"1.0,4,80,0.5", 3, 0, 0.5f},
        {"nan,inf", 0, 0, 0.0f},
        {"nan,inf", 1, 0, 0.0f},
        {"60,4,600,200,16", 4, 16, 16.0f},
        {"5", -1, 0, 0.0f},
    };
    // Both readers get the same piece. In "4, 12 ,x", piece 1 reads 12 despite its spaces, and
    // index -1 must give 0 rather than fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.param) + " #" + std::to_string(c.no));
        EXPECT_EQ(EnemyBase::GetParamInt(Row(c.param), c.no), c.whole);
        EXPECT_FLOAT_EQ(EnemyBase::GetParamFloat(Row(c.param), c.no), c.decimal);
    }
}

TEST(EnemyKeysTest, KeysAreSixDigitIdsWithTheBatterySuffix) {
    EXPECT_EQ(EnemyKey(1002, false), "Enemy001002");
    EXPECT_EQ(EnemyKey(101050, true), "Enemy101050_b");
    EXPECT_TRUE(IsBossId(3002));
    EXPECT_FALSE(IsBossId(101012));
    EXPECT_TRUE(IsNoBatteryId(4003));
    EXPECT_FALSE(IsNoBatteryId(1001));
}

}  // namespace
}  // namespace vellomir
