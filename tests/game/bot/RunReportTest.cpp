// The session's summary lines and its JSON report.
#include <gtest/gtest.h>

#include "game/bot/RunReport.h"

namespace vellomir {
namespace {

// The summaries are filled by position, in the order the expected JSON names its fields, so
// reordering the struct would show up here. 0.1f must print as 0.1, not with the digits of its
// nearest binary value.
TEST(RunReport, JsonKeepsTheDocumentedOrderAndShortNumbers) {
    std::vector<RunSummary> runs{{1234, 20, 5, 1, 3, 20.5f, 1234, 1, 5, 1, 0}, {0, 0, 0, 0, 1, 0.1f, 1234, 1, 6, 1, 2}};
    EXPECT_EQ(RunReportJson(7, 4000, runs),
              "{\"seed\":7,\"frames\":4000,\"runs\":[{\"score\":1234,\"kills\":20,\"maxCombo\":5,\"bonusCount\":1,"
              "\"stage\":3,\"playTime\":20.5,\"gold\":1234,\"stars\":1,\"damageLevel\":5,\"wideLevel\":1,\"laserLevel\":0},"
              "{\"score\":0,\"kills\":0,\"maxCombo\":0,\"bonusCount\":0,\"stage\":1,\"playTime\":0.1,\"gold\":1234,"
              "\"stars\":1,\"damageLevel\":6,\"wideLevel\":1,\"laserLevel\":2}]}\n");
    // A session without runs still gives an empty array and the final line feed.
    EXPECT_EQ(RunReportJson(0, 0, {}), "{\"seed\":0,\"frames\":0,\"runs\":[]}\n");
}

// The last four fields are left out, as the line does not print them.
TEST(RunReport, OneLinePerRun) {
    EXPECT_EQ(RunLine(2, {1234, 20, 5, 1, 3, 20.5f, 5000}),
              "run 2: score 1234, kills 20, max combo 5, bonus 1, stage 3, play 20.5 s, gold 5000");
}

}  // namespace
}  // namespace vellomir
