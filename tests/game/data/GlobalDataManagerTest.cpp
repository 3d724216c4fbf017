// Loading the six tables at start: through the offline server source, from the text resources.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resource.h"
#include "engine/resources/Resources.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/ServerDataManager.h"
#include "game/data/StageDataManager.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

class GlobalDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Clear();
        engine::Resources::SetRoots({});  // only the tables a test provides
        engine::GameObject& app = m_frame.world.CreateObject("Application");
        m_server = &app.AddComponent<ServerDataManager>();
        m_data = &app.AddComponent<GlobalDataManager>();
    }
    void TearDown() override {
        engine::Resources::Clear();
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
    }
    static void Provide(const std::string& path, std::string text) {
        engine::Resources::Provide(path, std::make_shared<engine::TextAsset>(std::move(text)));
    }
    void ProvideAllTables() {
        Provide("Data/Tutorial", "Id,SceneName\n1,Stage");
        Provide("Data/TutorialEvent", "Id,TutorialId,Command,Param\n101,1,1,1");
        Provide("Data/Stage", "Id,EnemyDataId,BgId\n1,\"11,12\",3");
        Provide("Data/StageEnemy", "Id,EnemyId,EnemyNum\n11,1001,2\n12,1002,3");
        Provide("Data/Enemy", "Id,Hp\n1001,200\n1002,250");
        Provide("Data/Store", "Id,Light,Damage\n1,3000,100");
    }

    testing_support::ManualFrame m_frame;
    ServerDataManager* m_server = nullptr;
    GlobalDataManager* m_data = nullptr;
};

TEST_F(GlobalDataManagerTest, EveryTableIsAskedOfTheOfflineServerAndReadLocallyBeforeRequestDataReturns) {
    ProvideAllTables();
    engine::LogCapture log;
    m_data->RequestData();
    EXPECT_TRUE(m_data->isRequestData());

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
    EXPECT_EQ(m_data->GetStoreMoneyLaser(1000), 22008020);

    StageDataManager stages;
    stages.Initialize();
    EXPECT_EQ(stages.GetStageData(1).m_enemyNum, 5);
    EXPECT_EQ(stages.GetStageData(2).m_bgId, 3);
}

TEST_F(GlobalDataManagerTest, AMissingTableIsReportedAndLeftEmptyWhileStartUpGoesOn) {
    Provide("Data/Enemy", "Id,Hp\n1001,200");
    engine::LogCapture log;
    m_data->RequestData();
    EXPECT_TRUE(m_data->isRequestData());
    EXPECT_TRUE(log.Contains("the table Data/Stage is missing"));
    EXPECT_TRUE(m_data->stageModels().empty());
    EXPECT_NE(m_data->GetEnemyModel(1001), nullptr);
}

TEST_F(GlobalDataManagerTest, TheOfflineServerFailsAtOnceAndNeverCompletes) {
    int completions = 0;
    int failures = 0;
    m_server->GetAllData<StageModel>([&](std::vector<StageModel>) { ++completions; }, [&] { ++failures; });
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(failures, 1);
    m_server->GetAllData<StageModel>([&](std::vector<StageModel>) { ++completions; }, nullptr);
    m_frame.Run(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(GlobalDataManagerTest, TheCommittedTablesLoadThroughTheResources) {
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
