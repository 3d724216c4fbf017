// Loading the six tables at start: through the offline server source, from the text resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resource.h"
#include "engine/resources/Resources.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/ServerDataManager.h"
#include "game/data/StageDataManager.h"
#include "game/data/StartupFault.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

// Runs the start-up load of the six tables and checks what it leaves behind. A test puts table
// texts into Resources and calls RequestData; the offline server source is asked for each table,
// fails at once, and the rows are then read from the resources. Results are read through
// GlobalDataManager, StartupFault and the captured log. Resources and StartupFault are shared by
// the whole process, so SetUp and TearDown both reset them.
class GlobalDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartupFault::Clear();
        engine::Resources::Clear();
        engine::Resources::SetRoots({});  // only the tables a test provides
        engine::GameObject& app = m_frame.world.CreateObject("Application");
        m_server = &app.AddComponent<ServerDataManager>();
        m_data = &app.AddComponent<GlobalDataManager>();
    }
    void TearDown() override {
        StartupFault::Clear();
        engine::Resources::Clear();
        // SetUp emptied the shared roots; without this, later tests in the same process would find
        // no asset files.
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    }
    static void Provide(const std::string& path, std::string text) {
        engine::Resources::Provide(path, std::make_shared<engine::TextAsset>(std::move(text)));
    }
    // Every table; `changed` gets `text` instead, or nothing when `text` is none.
    void ProvideAllTables(const std::string& changed = {}, std::optional<std::string> text = std::nullopt) {
        // The ids link up across the tables: stage 1 names groups 11 and 12, which bring 2 and 3
        // enemies. The quotes keep "11,12" together as one field.
        const std::map<std::string, std::string> tables = {
            {"Data/Tutorial", "Id,SceneName\n1,Stage"},
            {"Data/TutorialEvent", "Id,TutorialId,Command,Param\n101,1,1,1"},
            {"Data/Stage", "Id,EnemyDataId,BgId\n1,\"11,12\",3"},
            {"Data/StageEnemy", "Id,EnemyId,EnemyNum\n11,1001,2\n12,1002,3"},
            {"Data/Enemy", "Id,Hp\n1001,200\n1002,250"},
            {"Data/Store", "Id,Light,Damage\n1,3000,100"},
        };
        for (const auto& [path, rows] : tables) {
            // The default empty path matches no table, so all six are provided. A named table
            // without a text is left out altogether, which is how a test makes it missing.
            if (path != changed) Provide(path, rows);
            else if (text) Provide(path, *text);
        }
    }

    testing_support::ManualFrame m_frame;
    ServerDataManager* m_server = nullptr;
    GlobalDataManager* m_data = nullptr;
};

TEST_F(GlobalDataManagerTest, EveryTableIsAskedOfTheOfflineServerAndReadLocallyBeforeRequestDataReturns) {
    ProvideAllTables();
    engine::LogCapture log;
    m_data->RequestData();
    // No frame has run since the request, so the whole load has to finish inside the call.
    EXPECT_TRUE(m_data->isRequestData());
    EXPECT_FALSE(StartupFault::IsRaised());

    std::vector<std::string> offline;
    for (const auto& line : log.Lines()) {
        if (line.text.starts_with("Offline:")) offline.push_back(line.text);
    }
    EXPECT_EQ(offline, (std::vector<std::string>{"Offline:TutorialModel", "Offline:TutorialEventModel",
                                                  "Offline:StageModel", "Offline:StageEnemyModel",
                                                  "Offline:EnemyModel", "Offline:StoreModel"}));
    ASSERT_EQ(m_data->tutorialModels().size(), 1u);
    EXPECT_EQ(m_data->tutorialModels()[0].SceneName, "Stage");
    EXPECT_EQ(m_data->tutorialEventModels().size(), 1u);
    EXPECT_EQ(m_data->GetEnemyModel(1002)->Hp, 250);
    EXPECT_EQ(m_data->GetStoreMoneyDamage(1), 100);
    // Level 1000 has no row here, so the formula answers: (1000 + 49)^2 x 20.
    EXPECT_EQ(m_data->GetStoreMoneyLaser(1000), 22008020);

    StageDataManager stages;
    // Initialize is given no tables yet works from the ones just loaded, so it has to come after
    // RequestData.
    stages.Initialize();
    EXPECT_EQ(stages.GetStageData(1).m_enemyNum, 5);
    // With a single stage row, stage 2 wraps round to row 1 and its background 3.
    EXPECT_EQ(stages.GetStageData(2).m_bgId, 3);
}

// The requests still finish (the start routine reads the fault next); the first fault is the one kept.
TEST_F(GlobalDataManagerTest, AMissingTableOrAnEmptyStageTableIsAStartupFault) {
    struct Case { std::string path; std::optional<std::string> text; std::string fault; };
    // No text removes the table, while a text replaces it. The header in the last case has no
    // final line feed, since that would add a default record and the table would no longer be
    // empty.
    const std::vector<Case> cases = {
        {"Data/Stage", std::nullopt, "the table Data/Stage is missing from every asset root (Data/Stage.csv)"},
        {"Data/Store", std::nullopt, "the table Data/Store is missing"},
        {"Data/TutorialEvent", std::nullopt, "the table Data/TutorialEvent is missing"},
        {"Data/Stage", "Id,EnemyDataId", "the table Data/Stage has no rows"},
    };
    for (const Case& c : cases) {
        // The first fault is the one kept, so one left from the previous case would hide the fault
        // expected here.
        StartupFault::Clear();
        engine::Resources::Clear();
        ProvideAllTables(c.path, c.text);
        engine::LogCapture log;
        m_data->RequestData();
        EXPECT_TRUE(m_data->isRequestData()) << c.fault;
        // This has to be an ASSERT, because the lines below dereference the message.
        ASSERT_TRUE(StartupFault::IsRaised()) << c.fault;
        EXPECT_TRUE(StartupFault::Message()->starts_with("Start-up stops: ")) << *StartupFault::Message();
        EXPECT_NE(StartupFault::Message()->find(c.fault), std::string::npos) << *StartupFault::Message();
        EXPECT_TRUE(log.Contains(c.fault)) << c.fault;
        // Exactly one error line: the fault is logged once, and the other five tables add no
        // errors.
        EXPECT_EQ(std::ranges::count(log.Lines(), engine::LogLevel::Error, &engine::LogCapture::Line::level), 1)
            << c.fault;
    }
}

TEST_F(GlobalDataManagerTest, TheOfflineServerFailsAtOnceAndNeverCompletes) {
    int completions = 0;
    int failures = 0;
    m_server->GetAllData<StageModel>([&](std::vector<StageModel>) { ++completions; }, [&] { ++failures; });
    EXPECT_EQ(completions, 0);
    // Checked before any frame runs, so the failure callback was called inside GetAllData.
    EXPECT_EQ(failures, 1);
    // The failure callback may be null. The three frames that follow give a late completion the
    // chance to show up.
    m_server->GetAllData<StageModel>([&](std::vector<StageModel>) { ++completions; }, nullptr);
    m_frame.Run(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(GlobalDataManagerTest, TheCommittedTablesLoadThroughTheResources) {
    // Undoes the empty roots of SetUp. Nothing is provided in this test, so every table has to
    // come from the asset roots.
    engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    engine::LogCapture log;
    m_data->RequestData();
    ASSERT_TRUE(m_data->isRequestData());
    EXPECT_FALSE(log.Contains("missing"));
    EXPECT_EQ(m_data->stageModels().size(), 50u);
    EXPECT_NE(m_data->GetEnemyModel(1001), nullptr);
    EXPECT_NE(m_data->GetStoreModel(999), nullptr);
    EXPECT_FALSE(m_data->tutorialModels().empty());
}

}  // namespace
}  // namespace vellomir
