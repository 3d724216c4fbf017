// The committed design tables (assets/Data/*.csv), read through the converter, against the rules the
// game relies on: every name a table uses exists, boss stages sit where the lap bonus expects them, the
// spawner can always find a template for every ghost it lists, and the tutorials can run to their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CsvConvert.h"
#include "game/data/GameTables.h"
#include "game/data/StageDataManager.h"

namespace vellomir {
namespace {

// The spawner's template keys ("Enemy{id:06}" and its "_b" battery variant) and its rules.
const std::set<int> PLAIN_KEYS = {1001, 1002, 1003, 1004, 1011, 1012, 2002, 2003, 4001, 2004, 4002,
                                  4003, 4004, 101012, 101025, 101038, 101050};
// A kind in both sets can appear with or without the battery. The four bosses and 2005 are only in
// this one, so the tests below let them stand only at the head of a layout 10 stage, where the
// battery is sure to be theirs.
const std::set<int> BATTERY_KEYS = {1001, 1002, 1003, 1004, 1011, 1012, 2002, 2003, 4001,
                                    2005, 3002, 101001, 104004, 501001};
// Kinds whose battery the spawner moves to the first listed ghost.
const std::set<int> BATTERY_MOVES_TO_FIRST = {4002, 4003, 4004, 4005, 101012, 101025, 101038, 101050};
// Killing one of these clears the stage.
const std::set<int> BOSSES = {3002, 101001, 104004, 501001};
// Rows count from 1, and 50 is the last, so the row that follows it is row 1 again.
const std::set<int> BOSS_ROWS = {12, 25, 38, 50};
// Layout 10 always gives the battery to the first listed ghost.
constexpr int LEADER_LAYOUT = 10;
// Spawn points of "Prefabs/Stage/StagePosition_{n}", as docs/stages.md lays them out.
const std::map<int, int> LAYOUT_POINTS = {{1, 12}, {2, 4}, {3, 8},  {4, 8},  {5, 8},
                                          {6, 6},  {7, 16}, {8, 12}, {9, 20}, {10, 9}};
// Backgrounds are numbered from 1 to this count.
constexpr int BACKGROUND_COUNT = 14;

// Binary mode keeps carriage returns visible to the test that forbids them. An unreadable table is
// reported as a failure and read as empty text, so the loading goes on and names every other
// missing table too.
std::string ReadAsset(std::string_view name) {
    const std::string path = std::string(VELLOMIR_SOURCE_ASSETS) + "/Data/" + std::string(name) + ".csv";
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "cannot read " << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Empty pieces are kept: "1,,2" gives three and "" gives one empty piece. The result therefore has
// at least one piece, which is why callers may use pieces[0] unchecked. Quotes have no meaning
// here, as the converter has already turned them into spaces.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1) {
        pieces.emplace_back(text.substr(start, end - start));
    }
    // What follows the last separator, or the whole text if there was none.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

// Spaces at the ends are allowed because a quoted list such as "1,2" is read as " 1,2 ", which
// leaves a space on its first and last piece. " 1.5 " is a number; an empty piece, a blank one and
// "1x" are not.
bool IsNumber(std::string_view piece) {
    const std::size_t first = piece.find_first_not_of(' ');
    const std::size_t last = piece.find_last_not_of(' ');
    // This must come before the substr, which throws when it is given npos as its start.
    if (first == std::string_view::npos) return false;
    piece = piece.substr(first, last - first + 1);
    double value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end is compared as
    // well: "1x" parses as 1 but stops one character short.
    return error == std::errc{} && end == piece.data() + piece.size();
}

class DesignData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The lambda is called once for each record type, so a table added to GameTables is loaded
        // and checked here without a change to this test.
        GameTables::ForEachTableType([]<CsvRecord T>() {
            const std::string path(T::RESOURCE_PATH);
            // The resource path has a folder before the table's name. Only the part after the
            // first slash is passed on, as ReadAsset adds the folder and the extension itself.
            s_texts[path] = ReadAsset(path.substr(path.find('/') + 1));
            s_tables.SetTable(CsvConvert::ConvertModel<T>(s_texts[path]));
        });
        // The stages are built from the tables, so this has to wait until all of them are set.
        s_stages.Initialize(s_tables);
    }

    // The ids the spawner lists for a stage: each group's kind, as many times as the group has ghosts.
    static std::vector<int> ListedIds(const StageData& stage) {
        std::vector<int> ids;
        for (const auto& group : stage.m_enemyData) {
            // Empty group entries are skipped. A group of two 1001 followed by one of three 1002
            // gives 1001, 1001, 1002, 1002, 1002; the order counts, because the first id is the
            // ghost that may receive the battery.
            if (group) ids.insert(ids.end(), static_cast<std::size_t>(group->m_num), group->m_enemyId);
        }
        return ids;
    }

    // The result points at the rows inside s_tables, so it holds only while that table is not
    // replaced.
    static std::vector<const TutorialEventModel*> Steps(int tutorialId) {
        std::vector<const TutorialEventModel*> steps;
        for (const TutorialEventModel& step : s_tables.tutorialEventModels()) {
            if (step.TutorialId == tutorialId) steps.push_back(&step);
        }
        // Steps are put in id order here, so the tests do not depend on the order of rows in the
        // file.
        std::ranges::sort(steps, {}, &TutorialEventModel::Id);
        return steps;
    }

    // The raw text of each table by its resource path, kept because the converted rows no longer
    // show line ends or header names.
    static inline std::map<std::string, std::string> s_texts;
    static inline GameTables s_tables;
    static inline StageDataManager s_stages;
};

TEST_F(DesignData, EveryTableIsPlainLineFeedTextWithEveryColumnAndNoTrailingBlankRecord) {
    GameTables::ForEachTableType([]<CsvRecord T>() {
        const std::string& text = s_texts[std::string(T::RESOURCE_PATH)];
        SCOPED_TRACE(std::string(T::RESOURCE_PATH));
        EXPECT_FALSE(text.empty());
        // A carriage return would become part of the last column's name, which would then bind to
        // no field.
        EXPECT_EQ(text.find('\r'), std::string::npos) << "carriage return";
        EXPECT_FALSE(text.ends_with('\n')) << "a final line feed adds a record of defaults";
        const std::vector<std::string> header = Split(text.substr(0, text.find('\n')), ',');
        for (const CsvColumn<T>& column : T::Columns()) {
            // A missing column is not an error to the converter: the field would simply keep its
            // default in each row.
            EXPECT_NE(std::ranges::find(header, column.name), header.end()) << column.name;
        }
        std::set<int> ids;
        for (const T& row : s_tables.Table<T>()) {
            // Zero is the id of a record of defaults, the sign of a blank line in the table.
            EXPECT_NE(row.Id, 0);
            EXPECT_TRUE(ids.insert(row.Id).second) << "id " << row.Id << " twice";
        }
    });
}

TEST_F(DesignData, EveryGhostTheSpawnerKnowsHasAnEnemyRowWithNumericParams) {
    // The two sets are joined and compared with the table in both directions: each known kind
    // needs a row, and each row needs a known kind.
    std::set<int> known = PLAIN_KEYS;
    known.insert(BATTERY_KEYS.begin(), BATTERY_KEYS.end());
    for (int id : known) EXPECT_NE(s_tables.GetEnemyModel(id), nullptr) << id;
    for (const EnemyModel& enemy : s_tables.enemyModels()) {
        EXPECT_TRUE(known.contains(enemy.Id)) << enemy.Id << " has no template key";
        EXPECT_GT(enemy.Hp, 0) << enemy.Id;
        EXPECT_GT(enemy.Score, 0) << enemy.Id;
        // Having no parameters is allowed. Without this line the empty text would split into one
        // blank piece and fail as not a number.
        if (enemy.Param.empty()) continue;
        for (const std::string& piece : Split(enemy.Param, ',')) EXPECT_TRUE(IsNumber(piece)) << enemy.Id;
    }
}

TEST_F(DesignData, EveryStageNamesExistingGroupsOfKnownGhostsWithinItsLayout) {
    // Later tests walk the rows from 1 to the stage count and name rows up to 50, so the number is
    // fixed here.
    ASSERT_EQ(s_tables.stageModels().size(), 50u);
    for (const StageModel& row : s_tables.stageModels()) {
        SCOPED_TRACE("stage row " + std::to_string(row.Id));
        for (const std::string& piece : Split(row.EnemyDataId, ',')) {
            // ParseInt accepts the spaces that quotes leave round the first and last id of a list.
            const std::optional<int> groupId = CsvConvert::ParseInt(piece);
            ASSERT_TRUE(groupId.has_value()) << piece;
            const StageEnemyModel* group = s_tables.GetStageEnemyModel(*groupId);
            // This stops the test, as the lines below read through the pointer.
            ASSERT_NE(group, nullptr) << "group " << *groupId;
            EXPECT_GT(group->EnemyNum, 0);
            EXPECT_NE(s_tables.GetEnemyModel(group->EnemyId), nullptr) << group->EnemyId;
        }
        // Stops here for an unknown layout, because at() below would throw.
        ASSERT_TRUE(LAYOUT_POINTS.contains(row.PositionNo)) << "layout " << row.PositionNo;
        // More ghosts than spawn points would be dropped by the spawner.
        EXPECT_LE(s_stages.GetStageData(row.Id).m_enemyNum, LAYOUT_POINTS.at(row.PositionNo));
    }
    // Goes over the groups themselves, so one that no stage names is checked too.
    for (const StageEnemyModel& group : s_tables.stageEnemyModels()) {
        EXPECT_NE(s_tables.GetEnemyModel(group.EnemyId), nullptr) << "group " << group.Id;
    }
}

TEST_F(DesignData, TheSpawnerFindsATemplateForEveryListedGhostWhereverTheBatteryFalls) {
    for (int row = 1; row <= s_stages.StageCount(); ++row) {
        SCOPED_TRACE("stage row " + std::to_string(row));
        const StageData& stage = s_stages.GetStageData(row);
        const std::vector<int> ids = ListedIds(stage);
        // Reading the front of an empty list would be undefined, so the test stops first.
        ASSERT_FALSE(ids.empty());
        // The battery can always end on the first ghost, which then needs its "_b" template.
        EXPECT_TRUE(BATTERY_KEYS.contains(ids.front())) << ids.front();
        // With the battery on the first ghost, the others appear without it and need their plain
        // template.
        for (std::size_t k = 1; k < ids.size(); ++k) EXPECT_TRUE(PLAIN_KEYS.contains(ids[k])) << ids[k];
        // In this layout the first ghost never appears without the battery and the others never
        // with it, so the checks below do not apply. This is what lets a boss such as 3002, which
        // has no plain template, lead the list.
        if (stage.m_positionNo == LEADER_LAYOUT) continue;
        // Elsewhere the battery falls on any ghost: it needs both templates, or its battery moves.
        EXPECT_TRUE(PLAIN_KEYS.contains(ids.front())) << ids.front();
        // 1001 passes because it has a "_b" template. 4002 has none, but its battery moves to the
        // first ghost, whose "_b" template is checked above.
        for (int id : ids) {
            EXPECT_TRUE(BATTERY_KEYS.contains(id) || BATTERY_MOVES_TO_FIRST.contains(id)) << id;
        }
    }
}

TEST_F(DesignData, BossesLeadTheBossRowsAndOnlyThemAndTheirNeighboursWaitForAClearStage) {
    for (int row = 1; row <= s_stages.StageCount(); ++row) {
        SCOPED_TRACE("stage row " + std::to_string(row));
        const std::vector<int> ids = ListedIds(s_stages.GetStageData(row));
        const long bosses = std::ranges::count_if(ids, [](int id) { return BOSSES.contains(id); });
        const bool bossRow = BOSS_ROWS.contains(row);
        // Exactly one boss on rows 12, 25, 38 and 50, and none on any other row.
        EXPECT_EQ(bosses, bossRow ? 1 : 0);
        if (bossRow) {
            // A boss has only a "_b" template, so it must be in the place that can be sure of the
            // battery.
            EXPECT_TRUE(BOSSES.contains(ids.front()));
        }
        // A boss arrives once the stage before is cleared, and the stage after comes only with its kill
        // (a lower threshold would start it while the boss still stands alone).
        if (bossRow || BOSS_ROWS.contains(row == 1 ? s_stages.StageCount() : row - 1)) {
            // Reached for the boss rows and for 13, 26, 39 and 1, the rows that follow them; row 1
            // comes after 50 because the stages go round.
            EXPECT_EQ(s_stages.GetStageData(row).m_nextStageEnemyNum, 0);
        }
    }
}

TEST_F(DesignData, StagesGrowStrongerAndChangeBackgroundsWithinTheDrawnSet) {
    std::set<int> backgrounds;
    // Starting from 0 makes the first row's revision have to be positive; from then on each must
    // be strictly above the one before.
    int revision = 0;
    for (int row = 1; row <= s_stages.StageCount(); ++row) {
        const StageData& stage = s_stages.GetStageData(row);
        EXPECT_GT(stage.m_enemyRevision, revision) << row;
        revision = stage.m_enemyRevision;
        backgrounds.insert(stage.m_bgId);
    }
    EXPECT_EQ(s_stages.GetStageData(1).m_enemyRevision, 100);
    // Fourteen different ids with 1 as the lowest and 14 as the highest leave no room for a gap,
    // so the three checks together prove that each background is used.
    EXPECT_EQ(backgrounds.size(), static_cast<std::size_t>(BACKGROUND_COUNT));
    EXPECT_EQ(*backgrounds.begin(), 1);
    EXPECT_EQ(*backgrounds.rbegin(), BACKGROUND_COUNT);
}

TEST_F(DesignData, TheStorePricesEveryLevelFromOneTo999RisingIntoTheFormula) {
    const auto& rows = s_tables.storeModels();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(GameTables::StoreModelMax));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Level n must stand at index n - 1, with no level missing or out of place.
        EXPECT_EQ(rows[i].Id, static_cast<int>(i) + 1);
        // The first level has no row before it to compare with.
        if (i == 0) continue;
        EXPECT_GT(rows[i].Damage, rows[i - 1].Damage) << rows[i].Id;
        EXPECT_GT(rows[i].Light, rows[i - 1].Light) << rows[i].Id;
    }
    const int last = GameTables::StoreModelMax;
    // Level 1000 has no row, so its price comes from the formula. It must still be above the price
    // of 999, or the cost would drop where the table ends.
    EXPECT_LT(s_tables.GetStoreMoneyDamage(last), s_tables.GetStoreMoneyDamage(last + 1));
    EXPECT_LT(s_tables.GetStoreMoneyLight(last), s_tables.GetStoreMoneyLight(last + 1));
}

// What the tutorial runner and the stage scene understand.
const std::set<int> STEP_TUTORIALS = {1, 2, 3, 4, 6, 7, 10, 12, 20, 25, 30, 38, 45, 50};
// These ids lie outside 1 to 99 and are started by requests of type CUSTOM_FREE.
const std::set<int> FREE_TUTORIALS = {100, 101, 102, 103};
const std::set<std::string> SCENE_NAMES = {"Boot", "Title", "Stage", "Loading"};
// "ShopAdd" is not in this list because an amount follows it; the check below accepts it by its
// prefix.
const std::set<std::string> STAGE_WORDS = {
    "TouchOff", "Touch", "Swipe", "AttackOff", "AttackOn", "GameStart", "OneGameEndStart", "OneGameEndEnd",
    "ShopStart", "ShopEnd5", "RetStage", "SecondEnd", "ShowLight", "StartAnimItemUseWide",
    "SetItemUseWide", "EndItemUseWide", "StartAnimItemUseLaser", "SetItemUseLaser", "EndItemUseLaser"};
// The values are the numbers written in the tables. The enums are unscoped so that they compare
// directly with the integer fields.
enum Command { TRIGGER = 1, TALK = 2, CALL_FUNC = 3, ARROW = 4, WAIT = 5, SHOW_BG = 6, MOVE_ARROW = 7 };
enum TriggerType { SCENE = 1, CUSTOM = 2, CUSTOM_FREE = 3 };

TEST_F(DesignData, EveryTutorialExistsOnceWithOneTriggerAndStepsTheRunnerUnderstands) {
    std::set<int> ids;
    for (const TutorialModel& tutorial : s_tables.tutorialModels()) {
        SCOPED_TRACE("tutorial " + std::to_string(tutorial.Id));
        ids.insert(tutorial.Id);
        EXPECT_TRUE(SCENE_NAMES.contains(tutorial.SceneName)) << tutorial.SceneName;
        EXPECT_TRUE((tutorial.Id >= 1 && tutorial.Id <= 99) || FREE_TUTORIALS.contains(tutorial.Id));
        int triggers = 0;
        for (const TutorialEventModel* step : Steps(tutorial.Id)) {
            SCOPED_TRACE("step " + std::to_string(step->Id));
            const std::vector<std::string> pieces = Split(step->Param, ',');
            switch (step->Command) {
                case TRIGGER: {
                    ++triggers;
                    // The trigger's Param is its type, then its text: "1" alone starts with the
                    // scene, "2,Touch" waits for a request, and "3,ShopWide" is a free tutorial's
                    // request.
                    const std::optional<int> type = CsvConvert::ParseInt(pieces[0]);
                    ASSERT_TRUE(type.has_value());
                    // Free tutorials start from the game's requests; step tutorials from a scene or a request.
                    const int expected = FREE_TUTORIALS.contains(tutorial.Id) ? CUSTOM_FREE
                                         : pieces.size() == 1                ? SCENE
                                                                             : CUSTOM;
                    EXPECT_EQ(*type, expected);
                    // A free tutorial is expected to have type 3 however many pieces it has, so
                    // this is where a bare "3" or a stray third piece is caught.
                    if (*type != SCENE) {
                        EXPECT_EQ(pieces.size(), 2u) << "a request needs a trigger text";
                    }
                    break;
                }
                case TALK:
                    // A bar in the table is read as a comma, so "a|b|c|d" arrives here as four
                    // pieces. A bar or comma inside a spoken text would add a fifth and stop the
                    // test.
                    ASSERT_EQ(pieces.size(), 4u) << step->Param;
                    for (const std::string& text : pieces) EXPECT_NE(text.find_first_not_of(' '), std::string::npos);
                    break;
                case CALL_FUNC:
                    EXPECT_TRUE(STAGE_WORDS.contains(step->Param) || step->Param.starts_with("ShopAdd")) << step->Param;
                    break;
                // Fractions pass as well, so a wait of "0.5" is accepted.
                case WAIT: EXPECT_TRUE(IsNumber(pieces[0])) << step->Param; break;
                case ARROW: EXPECT_TRUE(pieces.size() == 1 || pieces.size() == 3) << step->Param; break;
                case MOVE_ARROW: EXPECT_TRUE(pieces.size() == 1 || pieces.size() == 6) << step->Param; break;
                case SHOW_BG: EXPECT_TRUE(step->Param == "true" || step->Param == "false"); break;
                default: ADD_FAILURE() << "command " << step->Command;
            }
        }
        // With no trigger a tutorial could never start; a second one is refused too.
        EXPECT_EQ(triggers, 1);
    }
    for (int id : STEP_TUTORIALS) EXPECT_TRUE(ids.contains(id)) << id;
    for (int id : FREE_TUTORIALS) EXPECT_TRUE(ids.contains(id)) << id;
    // Step ids must be unique over the whole table, not just within a tutorial. Steps sorts by
    // them, and two equal ids would leave their order undefined.
    std::set<int> stepIds;
    for (const TutorialEventModel& step : s_tables.tutorialEventModels()) {
        EXPECT_TRUE(ids.contains(step.TutorialId)) << "step " << step.Id;
        EXPECT_TRUE(stepIds.insert(step.Id).second) << "step " << step.Id << " twice";
    }
}

TEST_F(DesignData, EveryTriggerTheGameSendsOpensExactlyOneTutorial) {
    struct Request { std::string text; int type; int tutorial; };
    const Request requests[] = {
        {"Touch", CUSTOM, 2},         {"Attack", CUSTOM, 3},        {"OneGameEnd", CUSTOM, 4},
        {"Shop", CUSTOM, 5},          {"RetStage", CUSTOM, 6},      {"SecondGameEnd", CUSTOM, 7},
        {"Stage10Clear", CUSTOM, 10}, {"Stage12Clear", CUSTOM, 12}, {"Stage20Clear", CUSTOM, 20},
        {"Stage25Clear", CUSTOM, 25}, {"Stage30Clear", CUSTOM, 30}, {"Stage38Clear", CUSTOM, 38},
        {"Stage45Clear", CUSTOM, 45}, {"Stage50Clear", CUSTOM, 50}, {"ShopWide", CUSTOM_FREE, 100},
        {"ShopLaser", CUSTOM_FREE, 101}, {"ItemUseWide", CUSTOM_FREE, 102}, {"ItemUseLaser", CUSTOM_FREE, 103}};
    for (const Request& request : requests) {
        std::vector<int> matches;
        for (const TutorialEventModel& step : s_tables.tutorialEventModels()) {
            const std::vector<std::string> pieces = Split(step.Param, ',');
            // The text only has to contain the request, so "Shop" would also be found in
            // "ShopWide". The type keeps them apart: the first is sent as 2 and the second is
            // listed as 3.
            if (step.Command == TRIGGER && pieces.size() == 2 &&
                CsvConvert::ParseInt(pieces[0]) == request.type && pieces[1].find(request.text) != std::string::npos) {
                matches.push_back(step.TutorialId);
            }
        }
        // Comparing the whole list catches a request that nothing answers as well as one that
        // opens two tutorials.
        EXPECT_EQ(matches, std::vector<int>{request.tutorial}) << request.text;
    }
}

TEST_F(DesignData, TheShopLessonGivesEnoughGoldAndItsReturnStepNeverWaits) {
    int gift = 0;
    bool setsLevelFive = false;
    for (const TutorialEventModel* step : Steps(5)) {
        if (step->Command != CALL_FUNC) continue;
        // "ShopAdd" is seven characters, so substr(7) leaves the amount: "ShopAdd500" adds 500. An
        // amount that does not parse adds 0. Several gifts in the lesson are summed.
        if (step->Param.starts_with("ShopAdd")) gift += CsvConvert::ParseInt(step->Param.substr(7)).value_or(0);
        setsLevelFive |= step->Param == "ShopEnd5";
    }
    // The sum below only makes sense if the lesson really ends at level 5, so the test stops here
    // otherwise.
    ASSERT_TRUE(setsLevelFive);
    int price = 0;
    // Each level is bought separately, so the cost is the sum of four prices, starting with level
    // 2.
    for (int level = 2; level <= 5; ++level) price += s_tables.GetStoreMoneyDamage(level);
    EXPECT_GE(gift, price) << "the lesson's gold must buy damage levels 2 to 5";
    // The stage asks for "RetStage" every frame until that tutorial is finished: it must end at once.
    for (const TutorialEventModel* step : Steps(6)) {
        // A talk or a timed wait would keep the tutorial from finishing at once.
        EXPECT_NE(step->Command, TALK) << step->Id;
        EXPECT_NE(step->Command, WAIT) << step->Id;
    }
}

}  // namespace
}  // namespace vellomir
