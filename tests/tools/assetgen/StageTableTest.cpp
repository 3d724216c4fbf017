/*
 * Checks which background ids are read from a stage table's text or file; each expected set is the
 * default ids joined with the case's extras.
 */
#include <gtest/gtest.h>

#include "tools/assetgen/StageTable.h"

namespace assetgen {
namespace {

// The ids 1 to DEFAULT_BACKGROUND_COUNT, which every result must contain whatever the table holds.
std::set<int> Defaults() {
    std::set<int> ids;
    for (int id = 1; id <= DEFAULT_BACKGROUND_COUNT; ++id) ids.insert(id);
    return ids;
}

struct Case {
    const char* name;
    const char* text;
    std::set<int> extra;  // ids beyond the defaults
};

TEST(StageTable, ReadsTheBgIdColumnByItsHeader) {
    const Case cases[] = {
        {"plain", "Id,BgId\n1,3\n2,25\n", {25}},
        {"column order is free", "BgId,Id,PositionNo\n31,1,2\n", {31}},
        {"commas inside quotes stay in their field", "Id,EnemyDataId,BgId\n1,\"1,2,3\",27\n", {27}},
        {"a final line feed adds an empty record", "Id,BgId\n1,22\n", {22}},
        {"zero, negatives and words are skipped", "Id,BgId\n1,0\n2,-4\n3,abc\n4,\n", {}},
        {"absurd ids are refused", "Id,BgId\n1,5000\n2,40\n", {40}},
        {"no BgId column gives the defaults", "Id,Background\n1,44\n", {}},
        {"short lines leave the field out", "Id,PositionNo,BgId\n1,2\n", {}},
    };
    for (const Case& c : cases) {
        // Sets are compared whole, so an id that should have been dropped fails the case too. For
        // 5000 and 40 the result is the defaults plus 40 alone.
        std::set<int> expected = Defaults();
        expected.insert(c.extra.begin(), c.extra.end());
        EXPECT_EQ(BackgroundIdsFromText(c.text), expected) << c.name;
    }
}

TEST(StageTable, AMissingFileGivesTheDefaults) {
    // A path that can't be opened and an empty path must both end in the plain defaults.
    EXPECT_EQ(BackgroundIds("/nonexistent/Stage.csv"), Defaults());
    EXPECT_EQ(BackgroundIds(""), Defaults());
}

}  // namespace
}  // namespace assetgen
