// The table format: line splitting, quoting, the bar-for-comma swap, integer reading, header binding.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/CsvConvert.h"
#include "game/data/StageModel.h"
#include "game/data/TutorialModel.h"

namespace vellomir {
namespace {

// Most tests read into StageModel, which has both integer and text columns.
std::vector<StageModel> Stages(std::string_view text) { return CsvConvert::ConvertModel<StageModel>(text); }

TEST(CsvConvert, OneRecordPerLineAfterTheHeaderAndAFinalLineFeedAddsADefaultRecord) {
    const auto rows = Stages("Id,BgId\n1,4\n\n2,5\n");
    // After the header the text splits at its line feeds into "1,4", "", "2,5" and "", which makes
    // four records.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Id, 1);
    EXPECT_EQ(rows[0].BgId, 4);
    EXPECT_EQ(rows[1].Id, 0);  // the empty line is a record of defaults
    EXPECT_EQ(rows[2].BgId, 5);
    EXPECT_EQ(rows[3].Id, 0);  // after the final line feed
    EXPECT_EQ(rows[3].EnemyDataId, "");
}

TEST(CsvConvert, AQuotedStretchKeepsItsCommasAndReadsWithASpaceForEachQuote) {
    const auto rows = Stages("Id,EnemyDataId,BgId\n7,\"1,2,3\",5");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, 7);
    EXPECT_EQ(rows[0].EnemyDataId, " 1,2,3 ");
    // The comma after the closing quote separates again, so 5 reaches its own column.
    EXPECT_EQ(rows[0].BgId, 5);
}

TEST(CsvConvert, TextFieldsReadBarsAsCommasAndQuotesAsSpaces) {
    struct Case { std::string_view field; std::string_view text; };
    const Case cases[] = {
        {"a|b", "a,b"},
        {"say \"\"hi\"\"", "say   hi  "},  // two quotes close and reopen: no escaping
        {"x\r", "x\r"},                     // a carriage return before the line feed stays
        {"", ""},
    };
    for (const Case& c : cases) {
        // The line feed after the field gives the "x\r" case a real line end, and adds the default
        // record that makes two rows.
        const auto rows = Stages("EnemyDataId\n" + std::string(c.field) + "\n");
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].EnemyDataId, c.text) << c.field;
    }
}

// Blanks around the number and a single sign are accepted. The whole field must then be digits and
// fit a 32-bit int; otherwise the result is 0, not a partial or clamped value.
TEST(CsvConvert, IntegerFieldsReadDecimalNumbersAndLeaveAnythingElseAtZero) {
    struct Case { std::string_view field; int value; };
    // The lowest int is written as -2147483647 - 1 because 2147483648 by itself does not fit an
    // int.
    const Case cases[] = {
        {"5", 5}, {" 5", 5}, {"5 ", 5}, {"\t-12", -12}, {"+8", 8}, {"42\r", 42},
        {"\"5\"", 0},  // quotes are not removed for numbers
        {"5x", 0}, {"1.5", 0}, {"", 0}, {"-", 0}, {"+-5", 0}, {"1 2", 0},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483648", 0},
        {"99999999999999999999999", 0},
    };
    for (const Case& c : cases) {
        const auto rows = Stages("Id,BgId\n" + std::string(c.field) + ",1");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Id, c.value) << '"' << c.field << '"';
        // The column after a rejected number is still read.
        EXPECT_EQ(rows[0].BgId, 1) << c.field;
    }
}

TEST(CsvConvert, ColumnsBindByExactNameInAnyOrderAndUnknownOnesAreIgnored) {
    const auto rows = Stages("BgId,Comment,id,Id\n3,hello,9,4");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].BgId, 3);
    EXPECT_EQ(rows[0].Id, 4);  // "id" is not "Id"
}

TEST(CsvConvert, ShortLinesKeepDefaultsAndExtraFieldsAreIgnored) {
    const auto rows = Stages("Id,BgId,EnemyRevision\n1\n2,3,4,5,6");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, 1);
    EXPECT_EQ(rows[0].BgId, 0);
    // The third field, 4, falls under the third header name; 5 and 6 have no name to bind to.
    EXPECT_EQ(rows[1].EnemyRevision, 4);
}

TEST(CsvConvert, AnUnclosedQuoteRunsToTheEndOfTheLine) {
    const auto rows = Stages("Id,EnemyDataId,BgId\n1,\"2,3,4\n5,6,7");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].EnemyDataId, " 2,3,4");
    // The open quote swallows both later commas, so the line has only two fields and BgId keeps
    // its default.
    EXPECT_EQ(rows[0].BgId, 0);
    EXPECT_EQ(rows[1].Id, 5);  // the next line starts unquoted
}

TEST(CsvConvert, AHeaderEndingInACarriageReturnLosesItsLastColumnAndSaysSo) {
    // The capture has to exist before the conversion that logs.
    engine::LogCapture log;
    const auto rows = Stages("Id,BgId\r\n1,2\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Id, 1);
    // The header's last name is read as "BgId\r", which matches no field, so the 2 is dropped.
    EXPECT_EQ(rows[0].BgId, 0);
    EXPECT_TRUE(log.Contains("carriage return"));
}

TEST(CsvConvert, AHeaderThatNamesNoFieldIsReported) {
    for (std::string_view text : {"", "Name,Value\na,b"}) {
        engine::LogCapture log;
        const auto rows = Stages(text);
        // Empty text has no line after a header and gives no record; the other text has one line,
        // which becomes a record of defaults.
        EXPECT_EQ(rows.size(), text.empty() ? 0u : 1u);
        EXPECT_TRUE(log.Contains("no column")) << text;
    }
}

TEST(CsvConvert, AByteOrderMarkIsNotPartOfTheFirstColumnName) {
    const auto rows = Stages("\xEF\xBB\xBFId,BgId\n3,4");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, 3);
}

TEST(CsvConvert, DateFieldsAreNeverFilledFromTheText) {
    const auto rows = CsvConvert::ConvertModel<TutorialModel>("Id,StartDate,SceneName\n5,2020-01-01,Stage");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, 5);
    EXPECT_EQ(rows[0].SceneName, "Stage");
    // The date in the text is ignored and the field keeps its default, the clock's epoch.
    EXPECT_EQ(rows[0].StartDate, std::chrono::sys_seconds{});
}

}  // namespace
}  // namespace vellomir
