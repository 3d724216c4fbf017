/*
 * Pins the comma-separated text of a save record, in which a value is known by its position alone,
 * so moving a field would make stored records read wrongly. Tests encode a record and split it
 * with Values, or change single entries, put them together with Join and pass the text to Decode.
 * Decode takes a base record for the positions a text lacks, and answers with the record or the
 * first bad position, along with the number of values found.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/save/SaveRecord.h"
#include "RecordText.h"

namespace vellomir {
namespace {

using testing_record::Join;
using testing_record::Values;

TEST(SaveRecord, NewGameTextHasTheFixedLayout) {
    const std::vector<std::string> values = Values(SaveRecord{}.Encode());
    ASSERT_EQ(values.size(), SaveRecord::VALUE_COUNT);
    const std::vector<std::string> head(values.begin(), values.begin() + 11);
    EXPECT_EQ(head, (std::vector<std::string>{"1", "0", "0", "0", "0", "0", "5", "0", "0", "1", "1"}));
    EXPECT_EQ(values[111], "0");
    EXPECT_EQ(values[112], "1");  // dress 0 is unlocked
    EXPECT_EQ(values[113], "0");
    EXPECT_EQ(values[317], "");
    EXPECT_EQ(values[318], "");
    for (std::size_t i = 319; i < 325; ++i) EXPECT_EQ(values[i], "0") << "position " << i;
}

// Each field lands at its own position: a marker value written into one field must appear there.
TEST(SaveRecord, EveryFieldHasItsPosition) {
    // set writes one marker into a new record, and text is what must then stand at position. For
    // the long arrays the first and last elements are checked, which fixes their extent: 50 enemy
    // counts fill 11 to 60, 50 missions 61 to 110, and 200 dresses 112 to 311.
    struct Case { std::size_t position; std::function<void(SaveRecord&)> set; std::string text; };
    const std::vector<Case> cases = {
        {0, [](SaveRecord& r) { r.m_lightDamageLevel = 71; }, "71"},
        {1, [](SaveRecord& r) { r.m_lightSizeLevel = 72; }, "72"},
        {2, [](SaveRecord& r) { r.m_bombDamageLevel = 73; }, "73"},
        {3, [](SaveRecord& r) { r.m_laserSizeLevel = 74; }, "74"},
        {4, [](SaveRecord& r) { r.m_gold = 9000000000LL; }, "9000000000"},
        {5, [](SaveRecord& r) { r.m_userTutorialId = 7; }, "7"},
        {6, [](SaveRecord& r) { r.m_askReviewCount = -3; }, "-3"},
        {7, [](SaveRecord& r) { r.m_playCount = 75; }, "75"},
        {8, [](SaveRecord& r) { r.m_presentGetTimeTick = 638000000000000000LL; }, "638000000000000000"},
        {9, [](SaveRecord& r) { r.m_bgmOnOff = 0; }, "0"},
        {10, [](SaveRecord& r) { r.m_seOnOff = 0; }, "0"},
        {11, [](SaveRecord& r) { r.m_enemyDeathNum[0] = 76; }, "76"},
        {60, [](SaveRecord& r) { r.m_enemyDeathNum[49] = 77; }, "77"},
        {61, [](SaveRecord& r) { r.m_missionClear[0] = 78; }, "78"},
        {110, [](SaveRecord& r) { r.m_missionClear[49] = 79; }, "79"},
        {111, [](SaveRecord& r) { r.m_dressNo = 80; }, "80"},
        {311, [](SaveRecord& r) { r.m_dressItemOpen[199] = 1; }, "1"},
        {312, [](SaveRecord& r) { r.m_starNum = 81; }, "81"},
        {313, [](SaveRecord& r) { r.m_freeTutorialIds[0] = 1; }, "1"},
        {316, [](SaveRecord& r) { r.m_freeTutorialIds[3] = 1; }, "1"},
        {317, [](SaveRecord& r) { r.m_onlineSaveDataMailAddress = "a@b.jp"; }, "a@b.jp"},
        {318, [](SaveRecord& r) { r.m_onlineSaveDataPassward = "secret99"; }, "secret99"},
        {319, [](SaveRecord& r) { r.m_maxScore = 82; }, "82"},
        {320, [](SaveRecord& r) { r.m_maxEnemyCount = 83; }, "83"},
        {321, [](SaveRecord& r) { r.m_maxCombo = 84; }, "84"},
        {322, [](SaveRecord& r) { r.m_maxBonusNum = 85; }, "85"},
        {323, [](SaveRecord& r) { r.m_consent = 1; }, "1"},
        {324, [](SaveRecord& r) { r.m_language = 3; }, "3"},
    };
    for (const Case& c : cases) {
        SaveRecord record;
        c.set(record);
        const std::vector<std::string> values = Values(record.Encode());
        ASSERT_EQ(values.size(), SaveRecord::VALUE_COUNT);
        EXPECT_EQ(values[c.position], c.text) << "position " << c.position;

        // The same text is read back, so that a field written and read at different positions is
        // caught as well.
        const SaveRecordReading reading = SaveRecord::Decode(record.Encode(), SaveRecord{});
        ASSERT_TRUE(reading.record) << "position " << c.position;
        SaveRecord expected = record;
        // Decoding copies the laser size level into the battery level. For the case at position 3
        // both are therefore 74, though the marker was written to the laser alone.
        expected.m_batteryLevel = expected.m_laserSizeLevel;
        EXPECT_EQ(*reading.record, expected) << "position " << c.position;
    }
}

// Checks both directions: reading position 3 sets two fields, while a battery level of 9 leaves
// the written text unchanged.
TEST(SaveRecord, BatteryLevelFollowsTheLaserPosition) {
    std::vector<std::string> values = Values(SaveRecord{}.Encode());
    values[3] = "2";
    const SaveRecordReading reading = SaveRecord::Decode(Join(values), SaveRecord{});
    ASSERT_TRUE(reading.record);
    EXPECT_EQ(reading.record->m_laserSizeLevel, 2);
    EXPECT_EQ(reading.record->m_batteryLevel, 2);

    SaveRecord unwritten;
    unwritten.m_batteryLevel = 9;  // has no position of its own
    EXPECT_EQ(unwritten.Encode(), SaveRecord{}.Encode());
}

TEST(SaveRecord, OlderShorterRecordKeepsTheRestFromBase) {
    SaveRecord base;
    base.m_language = 2;
    // 112 values: everything up to the dress number, nothing of the dress list.
    std::vector<std::string> values = Values(SaveRecord{}.Encode());
    // Keeps positions 0 to 111. Gold at position 4 then comes from the text, while the language at
    // 324 and the dress list from 112 on come from base.
    values.resize(112);
    values[4] = "1234";
    const SaveRecordReading reading = SaveRecord::Decode(Join(values), base);
    ASSERT_TRUE(reading.record);
    EXPECT_EQ(reading.valueCount, 112u);
    EXPECT_EQ(reading.record->m_gold, 1234);
    EXPECT_EQ(reading.record->m_language, 2);
    EXPECT_EQ(reading.record->m_dressItemOpen[0], 1);  // a new game's dress stays usable
}

TEST(SaveRecord, ValuesPastTheLastPositionAreIgnored) {
    std::vector<std::string> values = Values(SaveRecord{}.Encode());
    values[324] = "1";
    // Adds 75 entries of 99 after position 324. valueCount still reports all 400, so a caller can
    // tell that the text is longer than the record.
    values.resize(400, "99");
    const SaveRecordReading reading = SaveRecord::Decode(Join(values), SaveRecord{});
    ASSERT_TRUE(reading.record);
    EXPECT_EQ(reading.valueCount, 400u);
    EXPECT_EQ(reading.record->m_language, 1);
}

// One bad entry refuses the whole record instead of giving a partly filled one, and badPosition
// names it. Spaces, a plus sign, fractions and trailing letters are all refused. 2147483648 is one
// past the 32-bit range at position 6, and 9223372036854775808 one past the 64-bit range of gold
// at position 4.
TEST(SaveRecord, AnEntryThatDoesNotParseSpoilsTheReading) {
    struct Case { std::size_t position; std::string entry; };
    const std::vector<Case> cases = {
        {0, "abc"}, {0, ""}, {1, "1.5"}, {2, " 1"}, {5, "+3"}, {6, "2147483648"},
        {4, "9223372036854775808"}, {11, "12x"}, {324, "-"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> values = Values(SaveRecord{}.Encode());
        values[c.position] = c.entry;
        const SaveRecordReading reading = SaveRecord::Decode(Join(values), SaveRecord{});
        EXPECT_FALSE(reading.record) << "entry '" << c.entry << "'";
        EXPECT_EQ(reading.badPosition, c.position) << "entry '" << c.entry << "'";
    }
    // An empty text is still one entry, and an empty entry is not a number.
    EXPECT_FALSE(SaveRecord::Decode("", SaveRecord{}).record);
}

// Both ends of the 64-bit and 32-bit ranges must survive. Negative counts do too: Decode takes
// them as they are, and setting them to 0 is left to SaveDataManager.
TEST(SaveRecord, WideValuesRoundTrip) {
    SaveRecord record;
    record.m_gold = INT64_MAX;
    record.m_presentGetTimeTick = INT64_MIN;
    record.m_enemyDeathNum[17] = -1;
    record.m_maxScore = INT32_MIN;
    record.m_onlineSaveDataMailAddress = "@user";
    const SaveRecordReading reading = SaveRecord::Decode(record.Encode(), SaveRecord{});
    ASSERT_TRUE(reading.record);
    EXPECT_EQ(*reading.record, record);
}

// Gold, the worn dress and all levels go back to a new game's values, and of the 200 opened
// dresses just the first stays open. Stars and the best score are kept.
TEST(SaveRecord, ResetItemsTouchesOnlyTheItems) {
    SaveRecord record;
    record.m_dressNo = 5;
    record.m_lightSizeLevel = record.m_laserSizeLevel = record.m_bombDamageLevel = record.m_batteryLevel = 3;
    record.m_lightDamageLevel = 40;
    record.m_dressItemOpen.fill(1);
    record.m_gold = 500;
    record.m_starNum = 6;
    record.m_maxScore = 7;
    record.ResetItems();
    SaveRecord expected;
    expected.m_starNum = 6;
    expected.m_maxScore = 7;
    EXPECT_EQ(record, expected);
}

// Values are split at commas, so "pass,word" would fill positions 318 and 319 and push the scores
// after it along by one. Encode ends the program instead; EXPECT_DEATH runs it in a child process
// and looks for "comma" in its error output.
TEST(SaveRecordDeathTest, ACommaInAnAccountTextIsRefused) {
    SaveRecord record;
    record.m_onlineSaveDataPassward = "pass,word";
    EXPECT_DEATH(record.Encode(), "comma");
}

}  // namespace
}  // namespace vellomir
