// Analytics: the events a game's end sends by stage, the lines the local log keeps, what --stats
// reads back from them, and the review button's store page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsStats.h"
#include "game/services/ReviewManager.h"
#include "support/GameHarness.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

// Keeps just the names, in sending order, so a whole run of events can be compared with a plain
// list. Parameters are dropped here, so a test that cares about them has to check them on the
// events themselves.
std::vector<std::string> Names(const std::vector<AnalyticsEvent>& events) {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : events) names.push_back(event.name);
    return names;
}

// Pins the rule for which threshold events go out: a threshold counts when the stage number is
// above it, not when it is equal, and the highest comes first.
TEST(AnalyticsEvents, AGamesEndSendsTheThresholdsItPassed) {
    struct Case {
        int stageNo;
        std::vector<std::string> thresholdEvents;
    };
    // The rows sit on the edges of that rule. Stage 50 stops at StageClear45 while 251 includes
    // StageClear250; stage 2 passes just threshold 1, and stage 1 passes none, leaving the plain
    // StageClear event alone.
    const Case cases[] = {
        {251, {"StageClear250", "StageClear200", "StageClear150", "StageClear100", "StageClear50", "StageClear45",
               "StageClear40", "StageClear38", "StageClear35", "StageClear30", "StageClear25", "StageClear20",
               "StageClear15", "StageClear12", "StageClear10", "StageClear5", "StageClear1"}},
        {50, {"StageClear45", "StageClear40", "StageClear38", "StageClear35", "StageClear30", "StageClear25",
              "StageClear20", "StageClear15", "StageClear12", "StageClear10", "StageClear5", "StageClear1"}},
        {13, {"StageClear12", "StageClear10", "StageClear5", "StageClear1"}},
        {2, {"StageClear1"}},
        {1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stageNo));
        std::vector<AnalyticsEvent> events = StageClearEvents(c.stageNo);
        // Stops the case here on an empty list, because front() and begin() + 1 below need at
        // least one event.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), (AnalyticsEvent{"StageClear", {{"StageNo", c.stageNo}}}));
        // Starts at 1 because the first event is the one that carries the stage number; the
        // threshold events say everything in their names.
        for (std::size_t i = 1; i < events.size(); ++i) EXPECT_TRUE(events[i].params.empty());
        std::vector<std::string> names = Names(events);
        EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.end()), c.thresholdEvents);
    }
}

// Runs the manager against a log in a temporary folder, without launching the game, and reads the
// result back through the log's own reader and parser. Members are destroyed in reverse order, so
// the folder outlives the frame.
class AnalyticsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the manager is created, so nothing the manager does can run against an
        // earlier data path.
        engine::Platform::SetDataPath(m_folder.path());
        m_manager = &engine::GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
    }
    // Gives the logged events in file order. A line that does not parse fails the test with its
    // text but does not end the loop, so the remaining lines still reach the caller's comparison.
    std::vector<AnalyticsEvent> Recorded() {
        std::vector<AnalyticsEvent> events;
        for (const std::string& line : AnalyticsLog::ReadLines()) {
            auto entry = AnalyticsLog::Parse(line);
            EXPECT_TRUE(entry) << line;
            if (entry) events.push_back(entry->event);
        }
        return events;
    }

    engine::TemporaryFolder m_folder{"vellomir-analytics"};
    testing_support::ManualFrame m_frame;
    AnalyticsManager* m_manager = nullptr;
};

// Each method's event name and parameter as the log keeps them.
TEST_F(AnalyticsFile, EveryMethodAppendsItsEventWithItsParameter) {
    m_manager->EntryCustomEventStageClear(6);
    m_manager->EntryCustomEventDamageItem(7);
    m_manager->EntryCustomEventWideItem(2);
    m_manager->EntryCustomEventLaserItem(3);
    m_manager->EntryCustomEventParchaseDamageItem();
    m_manager->EntryCustomEventParchaseWideItem();
    m_manager->EntryCustomEventParchaseLaserItem();
    m_manager->EntryCustomEventPlayMovie();
    m_manager->EntryCustomEventSNS();
    // Nine calls make eleven events, since stage 6 also passes thresholds 5 and 1. Order counts,
    // and so does spelling: the names are compared letter for letter, including Parchase and the
    // PlaySNS that EntryCustomEventSNS writes.
    const std::vector<AnalyticsEvent> expected{
        {"StageClear", {{"StageNo", 6}}}, {"StageClear5", {}}, {"StageClear1", {}},
        {"DamageItem", {{"Level", 7}}},   {"WideItem", {{"Level", 2}}}, {"LaserItem", {{"Level", 3}}},
        {"ParchaseDamageItem", {}},       {"ParchaseWideItem", {}},     {"ParchaseLaserItem", {}},
        {"PlayMovie", {}},                {"PlaySNS", {}}};
    EXPECT_EQ(Recorded(), expected);
}

TEST_F(AnalyticsFile, ALineCarriesItsTimeInUtc) {
    // 1552968367 seconds is 17974 whole days, which ends at 2019-03-19, plus 14767 seconds, or 4 h
    // 6 min 7 s. Single digits are padded with a zero, and the parameter is written as a bare
    // number.
    EXPECT_EQ(AnalyticsLog::Line({"StageClear", {{"StageNo", 13}}}, 1552968367),
              R"({"time":"2019-03-19T04:06:07Z","event":"StageClear","params":{"StageNo":13}})");
}

// What --stats makes of a log, a torn last line (a crash mid-write) included.
TEST_F(AnalyticsFile, StatsCountRunsStagesAndPurchases) {
    m_manager->EntryCustomEventStageClear(13);
    m_manager->EntryCustomEventDamageItem(2);
    m_manager->EntryCustomEventDamageItem(3);
    m_manager->EntryCustomEventStageClear(3);
    m_manager->EntryCustomEventLaserItem(1);
    m_manager->EntryCustomEventPlayMovie();
    std::vector<std::string> lines = AnalyticsLog::ReadLines();
    // Added to the lines in memory, not to the file. It breaks off inside a key, so it must be
    // counted as unread without disturbing the other totals.
    lines.push_back(R"({"time":"2026-12-24T18:00:00Z","ev)");
    AnalyticsStats stats = AnalyticsStats::Of(lines);
    // The two stage clears are the two runs; their threshold events must not count as further
    // runs.
    EXPECT_EQ(stats.runs, 2);
    EXPECT_EQ(stats.bestStage, 13);
    EXPECT_EQ(stats.runsPast[1], 2);
    EXPECT_EQ(stats.runsPast[5], 1);
    // Asked with count, because on a map the index operator would itself insert the missing key.
    EXPECT_EQ(stats.runsPast.count(15), 0u);
    EXPECT_EQ(stats.purchases["DamageItem"].count, 2);
    // The highest level bought, not a sum: levels 2 and 3 give a count of 2 and a top level of 3.
    EXPECT_EQ(stats.purchases["DamageItem"].topLevel, 3);
    EXPECT_EQ(stats.movies, 1);
    EXPECT_EQ(stats.unreadLines, 1);
    const std::string text = stats.Format();
    // The mean is (13 + 3) / 2 = 8.0, shown with one decimal.
    EXPECT_NE(text.find("Runs: 2 (stage reached: best 13, mean 8.0)"), std::string::npos) << text;
    // Both runs passed stage 1, and the run to 13 alone passed 5, 10 and 12. The report lists them
    // in ascending order, the reverse of how they are sent.
    EXPECT_NE(text.find("Runs past stage 1: 2, 5: 1, 10: 1, 12: 1"), std::string::npos) << text;
    // Two damage items and one laser make three; the movie is not a purchase. The report uses its
    // own wording for an item, so DamageItem reads as light damage.
    EXPECT_NE(text.find("Purchases: 3 (light damage 2 to level 3, laser 1 to level 1)"), std::string::npos) << text;
    EXPECT_NE(text.find("Unreadable lines skipped: 1"), std::string::npos) << text;
}

TEST(Review, TheReviewButtonOpensTheConfiguredStorePage) {
    testing_support::GameHarness game;
    game.Launch();
    // The manager is not assumed to exist right after launch, so frames run until it does and I()
    // can be used.
    ASSERT_TRUE(game.RunUntil([] { return ReviewManager::IsValid(); }));
    ReviewManager::I()->Open();
    // The headless platform records the address instead of showing a page. Comparing the whole
    // list also proves that one press opens exactly one page.
    EXPECT_EQ(game.backend().headlessPlatform().openedUrls,
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.vellomir.game"});
}

}  // namespace
}  // namespace vellomir
