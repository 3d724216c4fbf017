/*
 * Checks the enemy catalog against a fixed key list, then runs the whole generator into a
 * temporary folder and looks for the files it should have written. The fixture gives each test an
 * empty folder and deletes it afterwards. The full run also passes a small stage table, so that
 * backgrounds beyond the default ones are covered, and a last test asks for a family that doesn't
 * exist.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tools/assetgen/EnemyCatalog.h"
#include "tools/assetgen/EnemyPictures.h"
#include "tools/assetgen/Generator.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// The enemy keys the spawner loads, as it lists them.
TEST(EnemyCatalog, HasExactlyTheSpawnersKeys) {
    // Written out by hand so the catalog is compared with an independent list. Some kinds appear
    // in one form only, such as Enemy002004 without a battery key and Enemy002005_b without a
    // plain one.
    const std::set<std::string> spawner = {
        "Enemy001001", "Enemy001001_b", "Enemy001002", "Enemy001002_b", "Enemy001003", "Enemy001003_b", "Enemy001004", "Enemy001004_b",
        "Enemy001011", "Enemy001011_b", "Enemy001012", "Enemy001012_b", "Enemy002002", "Enemy002002_b", "Enemy002003", "Enemy002003_b",
        "Enemy002004", "Enemy002005_b", "Enemy004001", "Enemy004001_b", "Enemy004002", "Enemy004003", "Enemy004004", "Enemy101001_b",
        "Enemy003002_b", "Enemy104004_b", "Enemy501001_b", "Enemy101012", "Enemy101025", "Enemy101038", "Enemy101050"};
    std::set<std::string> keys;
    // An entry adds up to two keys, one per flag. Comparing whole sets makes a surplus key fail as
    // well as a missing one.
    for (const EnemyEntry& e : EnemyCatalog()) {
        if (e.plainKey) keys.insert(EnemyKey(e.id, false));
        if (e.batteryKey) keys.insert(EnemyKey(e.id, true));
    }
    EXPECT_EQ(keys, spawner);
}

class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs each case in its own process side by side: a folder of the process's own.
        m_root = fs::temp_directory_path() / ("assetgen_test_" + std::to_string(::getpid()));
        // A process id can be reused, so an earlier run that ended before TearDown may have left
        // files here. They could make a missing output look present.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }
    fs::path m_root;
};

// One full run: every resource the game names is there, and a stage table's extra ids are drawn.
TEST_F(GeneratorTest, WritesEveryResourceTheGameNames) {
    const fs::path table = m_root / "Stage.csv";
    // The temporary stream closes at the end of this statement, so the table is complete on disk
    // before Generate reads it. Its second row names background 23, outside the default 1 to 20.
    std::ofstream(table) << "Id,BgId\n1,1\n2,23\n";
    Options options;
    options.out = m_root / "out";
    options.stageTable = table;
    const Summary summary = Generate(options);
    EXPECT_TRUE(summary.ok);
    EXPECT_EQ(summary.failures, 0);

    std::vector<std::string> expected;
    char name[64];
    // Both ends of the default range, plus the 23 that can only come from the table.
    for (int id : {1, 2, 19, 20, 23}) {
        std::snprintf(name, sizeof name, "Textures/Bg/Stage%03d.png", id);
        expected.push_back(name);
    }
    for (int dress = 1; dress <= 62; ++dress) {
        std::snprintf(name, sizeof name, "Textures/Light/%02d.png", dress);
        expected.push_back(name);
    }
    for (const char* hit : {"HitLight", "HitLightWide", "HitLightLaser", "HitLightBonus", "HitLightLaserWide"})
        expected.push_back(std::string("Textures/Hit/") + hit + ".png");
    for (const EnemyEntry& e : EnemyCatalog())
        for (bool battery : {false, true}) {
            // Skips the form this kind has no key for: with battery true batteryKey decides,
            // otherwise plainKey does.
            if (battery ? !e.batteryKey : !e.plainKey) continue;
            const std::string key = "Textures/Enemy/" + EnemyKey(e.id, battery);
            expected.push_back(key + ".png");
            // Death frames are numbered from 0, and each form of a kind has its own set.
            for (int n = 0; n < DEATH_FRAME_COUNT; ++n) expected.push_back(key + "_death_" + std::to_string(n) + ".png");
        }
    for (int id = 1; id <= 3; ++id) {
        std::snprintf(name, sizeof name, "BGM/%03d.ogg", id);
        expected.push_back(name);
    }
    for (int id = 1; id <= 17; ++id) {
        std::snprintf(name, sizeof name, "SE/%03d.ogg", id);
        expected.push_back(name);
    }
    for (const char* atlas : {"Sprites/StageMain", "Sprites/MenuMain"}) {
        expected.push_back(std::string(atlas) + ".png");
        expected.push_back(std::string(atlas) + ".json");
    }
    expected.push_back("Textures/Effect/EndEffect.png");
    expected.push_back("Textures/Title/Logo.png");
    // An expectation rather than an assertion, so one run lists all the missing files.
    for (const std::string& path : expected) EXPECT_TRUE(fs::is_regular_file(options.out / path)) << path;
    // 21 lies between the defaults and the table's 23, so it would appear if the generator filled
    // the range up to the highest id.
    EXPECT_FALSE(fs::exists(options.out / "Textures/Bg/Stage021.png")) << "only the named ids beyond the first 20";

    std::ifstream json(options.out / "Sprites/StageMain.json");
    const nlohmann::json index = nlohmann::json::parse(json);
    EXPECT_TRUE(index["sprites"].contains("flame"));
}

TEST_F(GeneratorTest, RefusesAnUnknownFamily) {
    Options options;
    options.out = m_root / "out";
    // A misspelt family has to be reported as a failure, not pass as a run that wrote nothing.
    options.only = "sculptures";
    EXPECT_FALSE(Generate(options).ok);
}

}  // namespace
}  // namespace assetgen
