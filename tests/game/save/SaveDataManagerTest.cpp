/*
 * Drives SaveDataManager against a real settings store in a temporary folder and checks both the
 * record in memory and the encrypted text under the store's keys. A test plants or changes a
 * record, calls Load, Save, SaveOnlineLoadData or ResetGameData, then reads the store back through
 * the fixture's own cipher. Restart() builds a new runtime on the same folder, so what is still
 * there afterwards had reached the disk. The fixture leaves Load to the test, because a manager
 * reads the store once and the record has to be planted before that. The second fixture also fills
 * process-wide tables and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/crypto/Bytes.h"
#include "engine/runtime/Runtime.h"
#include "game/base/LocalizedText.h"
#include "engine/storage/SettingsStore.h"
#include "engine/resources/Resource.h"
#include "engine/resources/Resources.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/ServerDataManager.h"
#include "game/data/StartupFault.h"
#include "game/save/SaveDataManager.h"
#include "game/save/SaveSecrets.h"
#include "RecordText.h"

namespace vellomir {
namespace {

// The manager and the fixture's m_cipher both get this pair, so a test can seal a record the
// manager will open, and open one the manager wrote.
const SaveSecrets TEST_SECRETS{"Vellomir0Test0Pass01", "Vellomir0Test0Salt01"};
const std::string KEY(SaveDataManager::SaveDataKey);
// The first unreadable text is expected under this name, and further, different ones under the
// same name with .1, .2 and so on.
const std::string DAMAGED_KEY = KEY + ".damaged";
const std::string PREVIOUS_KEY = KEY + ".previous";

// A fresh data folder per test; Restart() is a new run of the game on the same folder.
class SaveDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart; the counter does the
        // same for tests within one program.
        static std::atomic<int> counter = 0;
        m_dir = std::filesystem::temp_directory_path() /
                ("vellomir_save_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // Process ids come round again, so a run that never reached TearDown may have left a
        // folder of this name with a record in it.
        std::filesystem::remove_all(m_dir);
        Restart();
    }
    void TearDown() override {
        // The runtime goes first, so that its store is no longer at work in the folder when the
        // folder is deleted.
        m_runtime.reset();
        std::filesystem::remove_all(m_dir);
    }

    void Restart() {
        // Ends the old run before the new one opens the same folder. m_manager points into the old
        // world and dangles until it is set again below; references taken from the old manager or
        // store must not be used after a restart either.
        m_runtime.reset();
        m_runtime.emplace(m_backend, engine::RuntimeConfig{m_dir, 0});
        m_manager = &m_runtime->world().CreateObject("SaveData").AddComponent<SaveDataManager>();
        m_manager->UseSecrets(TEST_SECRETS);
    }

    engine::SettingsStore& Store() { return engine::Runtime::Settings(); }
    std::string Stored(const std::string& plain) const { return m_cipher.Encrypt(plain); }
    // A text that does not decrypt becomes a marker that no record encodes to, so a comparison
    // fails with a readable message instead of using an empty optional.
    std::string StoredPlain() { return m_cipher.Decrypt(Store().GetString(KEY)).text.value_or("<unreadable>"); }
    // Flushes, so the planted record also survives a Restart(). A failed ASSERT returns from this
    // helper only: the calling test runs on, already marked as failed.
    void StoreRecord(const SaveRecord& record) {
        Store().SetString(KEY, Stored(record.Encode()));
        ASSERT_TRUE(Store().Flush());
    }

    std::filesystem::path m_dir;
    // Declared before m_runtime, so it is built before the runtime that receives it and destroyed
    // after it. It also lives through Restart(), so locales set before a restart hold in the next
    // run.
    engine::HeadlessBackend m_backend;
    std::optional<engine::Runtime> m_runtime;
    SaveDataManager* m_manager = nullptr;
    SaveCipher m_cipher{TEST_SECRETS.pass, TEST_SECRETS.salt};
};

using testing_record::Values;

// What a new game is on a system that names no language: a new record in English.
SaveRecord NewGame() {
    // A plain SaveRecord{} has language 0, which is what a ja_JP start is expected to give, so the
    // language is the one field to change here.
    SaveRecord record;
    record.m_language = LocalizedText::ENGLISH;
    return record;
}

// With nothing stored, Load makes a new record and writes it at once, without a Save call.
// isLoaded() stays false because no record was read.
TEST_F(SaveDataManagerTest, FirstStartSavesANewGame) {
    m_backend.headlessPlatform().locales = {"ja_JP"};  // the new game's own language, so all values are a new record's
    m_manager->Load();
    EXPECT_FALSE(m_manager->isLoaded());
    EXPECT_EQ(m_manager->record(), SaveRecord{});

    Restart();  // read back what reached the disk
    const std::vector<std::string> values = Values(StoredPlain());
    ASSERT_EQ(values.size(), SaveRecord::VALUE_COUNT);
    // Position 0 is the light damage level, which starts at 1; the 5 at position 6 is
    // m_askReviewCount; the last two 1s are m_bgmOnOff and m_seOnOff.
    EXPECT_EQ(std::vector<std::string>(values.begin(), values.begin() + 11),
              (std::vector<std::string>{"1", "0", "0", "0", "0", "0", "5", "0", "0", "1", "1"}));
    EXPECT_EQ(values[112], "1");
    EXPECT_EQ(values[317], "");
    EXPECT_EQ(values[318], "");
    EXPECT_EQ(std::vector<std::string>(values.end() - 6, values.end()), std::vector<std::string>(6, "0"));
    EXPECT_EQ(StoredPlain(), SaveRecord{}.Encode());
    EXPECT_FALSE(Store().HasKey(PREVIOUS_KEY));  // nothing came before
}

TEST_F(SaveDataManagerTest, AFirstStartSpeaksTheSystemsLanguageAndAStoredRecordKeepsItsOwn) {
    m_backend.headlessPlatform().locales = {"zh_TW", "en_US"};
    m_manager->Load();
    EXPECT_EQ(m_manager->language(), LocalizedText::TRADITIONAL_CHINESE);

    m_backend.headlessPlatform().locales = {"ja_JP"};
    // The system language differs on this second run, but a record now exists, so its language
    // must win over the system's.
    Restart();
    m_manager->Load();
    EXPECT_EQ(m_manager->language(), LocalizedText::TRADITIONAL_CHINESE);
}

TEST_F(SaveDataManagerTest, ProgressSurvivesARestart) {
    m_manager->Load();
    m_manager->gold() = 12345;
    m_manager->enemyDeathNum()[3] = 9;
    m_manager->dressItemOpen()[7] = 1;
    m_manager->onlineSaveDataPassword() = "hunter22";
    m_manager->laserSizeLevel() = 2;
    m_manager->Save(false);
    // A copy, because Restart() destroys the manager that owns the record.
    const SaveRecord saved = m_manager->record();

    Restart();
    m_manager->Load();
    EXPECT_TRUE(m_manager->isLoaded());
    SaveRecord expected = saved;
    // The battery level is not part of the stored text; decoding sets it from the laser size
    // level, here 2.
    expected.m_batteryLevel = 2;
    EXPECT_EQ(m_manager->record(), expected);
}

TEST_F(SaveDataManagerTest, LoadReadsTheStoreOnceUntilAnOnlineLoad) {
    SaveRecord first;
    first.m_gold = 1;
    StoreRecord(first);
    m_manager->Load();
    SaveRecord second;
    second.m_gold = 2;
    StoreRecord(second);
    // The store holds the second record by now, but this manager has already loaded, so gold stays
    // 1.
    m_manager->Load();
    EXPECT_EQ(m_manager->gold(), 1);

    const std::string download = Stored(second.Encode());
    m_manager->SaveOnlineLoadData(engine::crypto::AsBytes(download));
    EXPECT_EQ(m_manager->gold(), 2);
    EXPECT_TRUE(m_manager->isLoaded());
    // The download is stored as the very text received. Comparing sealed texts works because the
    // cipher gives the same output for the same input and secrets.
    EXPECT_EQ(Store().GetString(KEY), download);
    // The key held the second record just before the download, yet the first is expected here:
    // what counts as replaced is the record the manager had loaded.
    EXPECT_EQ(Store().GetString(PREVIOUS_KEY), Stored(first.Encode()));  // the local record it replaced
}

TEST_F(SaveDataManagerTest, AnOlderRecordKeepsNewGameValuesForWhatItLacks) {
    SaveRecord older;
    older.m_lightDamageLevel = 6;
    std::string plain = older.Encode();
    std::size_t end = 0;
    // Each pass moves end to the start of the next value, so after 112 passes it stands at
    // position 112. Cutting at end - 1 also drops the comma before it, which would otherwise leave
    // an empty 113th entry that does not parse.
    for (int value = 0; value < 112; ++value) end = plain.find(',', end) + 1;
    plain.resize(end - 1);  // 112 values: it stops before the dress list
    Store().SetString(KEY, Stored(plain));
    engine::LogCapture log;
    m_manager->Load();
    EXPECT_TRUE(m_manager->isLoaded());
    EXPECT_EQ(m_manager->lightDamageLevel(), 6);
    EXPECT_EQ(m_manager->dressItemOpen()[0], 1);
    EXPECT_EQ(m_manager->askReviewCount(), 5);
    EXPECT_TRUE(log.Contains("older"));
    EXPECT_FALSE(Store().HasKey(DAMAGED_KEY));
}

// Negative counters become 0 while the record still counts as loaded and its other values stay.
// All four corrections share one log line, which gives each old value so that it can be traced.
TEST_F(SaveDataManagerTest, CountersBelowZeroStartFromZeroWithOneLine) {
    SaveRecord record;
    record.m_gold = -1802344857;
    record.m_starNum = -1;
    record.m_enemyDeathNum[3] = -9;
    record.m_maxScore = -7;
    record.m_lightDamageLevel = 4;
    StoreRecord(record);
    engine::LogCapture log;
    m_manager->Load();
    EXPECT_EQ(m_manager->gold(), 0);
    EXPECT_EQ(m_manager->starNum(), 0);
    EXPECT_EQ(m_manager->enemyDeathNum()[3], 0);
    EXPECT_EQ(m_manager->maxScore(), 0);
    EXPECT_EQ(m_manager->lightDamageLevel(), 4);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("gold -1802344857, starNum -1, maxScore -7, enemyDeathNum[3] -9"));
}

TEST_F(SaveDataManagerTest, ALongerRecordLoadsAndIsKeptWhole) {
    SaveRecord record;
    record.m_language = 1;
    std::string plain = record.Encode();
    // 325 values plus 75 make the 400 in the log line. The language sits at position 324, the last
    // known one, so reading it back as 1 shows that the extra values shift nothing. The full text
    // is set aside because a record encodes to just 325 values, and the next save would drop the
    // rest.
    for (int extra = 0; extra < 75; ++extra) plain += ",7";
    const std::string stored = Stored(plain);
    Store().SetString(KEY, stored);
    engine::LogCapture log;
    m_manager->Load();
    EXPECT_TRUE(m_manager->isLoaded());
    EXPECT_EQ(m_manager->language(), 1);
    EXPECT_TRUE(log.Contains("400 of 325"));
    Restart();  // the copy is on disk before any save
    EXPECT_EQ(Store().GetString(DAMAGED_KEY), stored);
}

// Whatever the damage, the player starts a new game and the damaged text is kept, never overwritten.
TEST_F(SaveDataManagerTest, AnUnreadableRecordIsKeptAsideAndANewGameBegins) {
    const SaveCipher otherKey("Vellomir0Test0Pass02", TEST_SECRETS.salt);
    std::string badEntry = SaveRecord{}.Encode();
    badEntry.replace(0, 1, "x");
    struct Case { std::string stored; std::string logged; };
    // One case for each stage that can fail: Base64, decryption, then parsing. The last decrypts
    // to an empty text, which counts as a single empty entry, hence "entry 0 of 1".
    const std::vector<Case> cases = {
        {"%%% not base64 %%%", "not Base64"},
        {otherKey.Encrypt(SaveRecord{}.Encode()), "does not decrypt"},
        {Stored(badEntry), "entry 0 of 325"},
        {Stored(""), "entry 0 of 1"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // A new manager for each case, since one that has loaded does not read the store again.
        // The store itself carries over, so the copies set aside add up.
        Restart();
        Store().SetString(KEY, c.stored);
        engine::LogCapture log;
        m_manager->Load();
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_EQ(m_manager->record(), NewGame()) << c.logged;
        EXPECT_EQ(StoredPlain(), NewGame().Encode()) << c.logged;
        // Case 0 takes the plain name, case 1 gets .1, and case 3 ends at .3, because each damaged
        // text differs from those already kept.
        const std::string aside = i == 0 ? DAMAGED_KEY : DAMAGED_KEY + "." + std::to_string(i);
        EXPECT_EQ(Store().GetString(aside), c.stored) << c.logged;
        EXPECT_TRUE(log.Contains(aside)) << c.logged;
    }
    Restart();  // the copies were written with the new record, in one flush
    EXPECT_EQ(Store().GetString(DAMAGED_KEY), cases[0].stored);
    EXPECT_EQ(Store().GetString(DAMAGED_KEY + ".3"), cases[3].stored);
}

// After gold 1 is saved, the previous key holds the new game. Saving the same record again must
// not move it on, or both keys would hold gold 1 and the older state would be lost. Saving gold 2
// then moves gold 1 to the previous key.
TEST_F(SaveDataManagerTest, EachSaveKeepsTheRecordItReplaces) {
    m_manager->Load();
    const std::string newGame = Store().GetString(KEY);
    m_manager->gold() = 1;
    m_manager->Save(false);
    const std::string one = Store().GetString(KEY);
    m_manager->Save(false);  // the same record again keeps the older copy
    EXPECT_EQ(Store().GetString(PREVIOUS_KEY), newGame);
    m_manager->gold() = 2;
    m_manager->Save(true);

    Restart();  // both went to disk in the save's one flush
    EXPECT_EQ(m_cipher.Decrypt(Store().GetString(PREVIOUS_KEY)).text, m_cipher.Decrypt(one).text);
    m_manager->Load();
    EXPECT_EQ(m_manager->gold(), 2);
}

// Counts error lines alone, so a test can ask for exactly one error while lines of other levels
// may appear. The cast turns the signed count into the type the tests compare with.
std::size_t ErrorLines(const engine::LogCapture& log) {
    return static_cast<std::size_t>(
        std::ranges::count(log.Lines(), engine::LogLevel::Error, &engine::LogCapture::Line::level));
}

TEST_F(SaveDataManagerTest, AnUnreadableRecordFallsBackToThePreviousGoodOne) {
    m_manager->Load();
    m_manager->gold() = 10;
    m_manager->Save(false);
    const std::string good = Store().GetString(KEY);
    m_manager->gold() = 20;
    m_manager->Save(false);
    // At this point the previous key holds gold 10. Damaging the current record costs the save of
    // gold 20, and the recovery comes back with 10.
    Store().SetString(KEY, "damaged on disk");
    ASSERT_TRUE(Store().Flush());

    Restart();
    engine::LogCapture log;
    m_manager->Load();
    EXPECT_TRUE(m_manager->isLoaded());
    EXPECT_EQ(m_manager->gold(), 10);
    EXPECT_EQ(ErrorLines(log), 1u);
    EXPECT_TRUE(log.Contains("it is not Base64); it is kept under \"" + DAMAGED_KEY +
                             "\" and the previous good record is loaded"));

    Restart();  // the recovery reached the disk
    EXPECT_EQ(Store().GetString(KEY), good);
    EXPECT_EQ(Store().GetString(DAMAGED_KEY), "damaged on disk");
}

TEST_F(SaveDataManagerTest, WithNoReadablePreviousRecordANewGameBeginsAndBothTextsAreKept) {
    Store().SetString(KEY, "damaged");
    // This text decrypts but does not parse: positions count from 0, so the x is entry 2 of 3. The
    // fallback therefore fails at a later stage than the current record, and one error line has to
    // report both.
    Store().SetString(PREVIOUS_KEY, Stored("1,2,x"));
    engine::LogCapture log;
    m_manager->Load();
    EXPECT_EQ(m_manager->record(), NewGame());
    EXPECT_EQ(ErrorLines(log), 1u);
    EXPECT_TRUE(log.Contains("the previous record cannot be read either (entry 2 of 3 is not a valid value)"));
    EXPECT_TRUE(log.Contains("a new game begins"));

    Restart();
    EXPECT_EQ(StoredPlain(), NewGame().Encode());
    EXPECT_EQ(Store().GetString(DAMAGED_KEY), "damaged");
    EXPECT_EQ(Store().GetString(DAMAGED_KEY + ".1"), Stored("1,2,x"));
}

// The second run finds the same text already set aside and adds no .1 copy, so a fault that
// repeats at each start does not fill the store.
TEST_F(SaveDataManagerTest, TheSameDamagedTextIsKeptOnce) {
    engine::LogCapture log;
    for (int run = 0; run < 2; ++run) {
        Restart();
        Store().SetString(KEY, "garbage");
        m_manager->Load();
    }
    EXPECT_EQ(Store().GetString(DAMAGED_KEY), "garbage");
    EXPECT_FALSE(Store().HasKey(DAMAGED_KEY + ".1"));
}

TEST_F(SaveDataManagerTest, AnUnreadableDownloadLeavesTheLocalSave) {
    SaveRecord local;
    local.m_gold = 77;
    StoreRecord(local);
    m_manager->Load();
    const std::string download = "not a record";
    engine::LogCapture log;
    // A download that cannot be read changes neither the record in memory nor the stored one; its
    // text goes under the damaged key instead.
    m_manager->SaveOnlineLoadData(engine::crypto::AsBytes(download));
    EXPECT_EQ(m_manager->gold(), 77);
    EXPECT_EQ(m_cipher.Decrypt(Store().GetString(KEY)).text, local.Encode());
    EXPECT_EQ(Store().GetString(DAMAGED_KEY), download);
    EXPECT_TRUE(log.Contains("local save is kept"));
}

TEST_F(SaveDataManagerTest, ResetGameDataSavesANewGame) {
    m_manager->Load();
    m_manager->gold() = 5;
    m_manager->starNum() = 3;
    m_manager->language() = 1;
    m_manager->ResetGameData();
    // Compared with SaveRecord{} and not NewGame(): a reset takes the language from 1 back to the
    // record's own default.
    EXPECT_EQ(m_manager->record(), SaveRecord{});
    EXPECT_EQ(StoredPlain(), SaveRecord{}.Encode());
}

TEST_F(SaveDataManagerTest, FreeTutorialFlags) {
    m_manager->freeTutorialIds() = {1, 0, 1, 1};
    EXPECT_EQ(m_manager->GetFreeTutorialId(FreeTutorialId::ShopWide), 1);
    EXPECT_EQ(m_manager->GetFreeTutorialId(FreeTutorialId::ShopLaser), 0);
    EXPECT_EQ(m_manager->GetFreeTutorialId(FreeTutorialId::ItemUseLaser), 1);
    // Ids without a flag, Num included, must answer 0, the same as a flag that is not set.
    EXPECT_EQ(m_manager->GetFreeTutorialId(static_cast<FreeTutorialId>(99)), 0);
    EXPECT_EQ(m_manager->GetFreeTutorialId(FreeTutorialId::Num), 0);
    EXPECT_EQ(m_manager->GetFreeTutorialId(static_cast<FreeTutorialId>(104)), 0);
}

// At start the tables are in before the save loads, as the application's start routine orders it.
class SaveDataAtStartTest : public SaveDataManagerTest {
protected:
    // The base fixture comes first because it creates the runtime used below. The fault and the
    // resources are static and may hold state from an earlier test; with the roots emptied, the
    // tables come from the texts provided here.
    void SetUp() override {
        SaveDataManagerTest::SetUp();
        StartupFault::Clear();
        engine::Resources::Clear();
        engine::Resources::SetRoots({});
        GameTables::ForEachTableType([]<CsvRecord T>() { Provide(std::string(T::RESOURCE_PATH), "Id\n1"); });
        // Three levels, so level 4 is the first one without a row.
        Provide("Data/Store", "Id,Light,Damage\n1,10,10\n2,20,20\n3,30,30");
        engine::GameObject& app = m_runtime->world().CreateObject("Application");
        app.AddComponent<ServerDataManager>();
        app.AddComponent<GlobalDataManager>().RequestData();
    }
    // Static state outlives the fixture, so the fault, the resources and the default roots are
    // restored for whichever test runs next.
    void TearDown() override {
        StartupFault::Clear();
        engine::Resources::Clear();
        engine::Resources::SetRoots(engine::Resources::DefaultRoots());
        SaveDataManagerTest::TearDown();
    }
    // Static, so that the lambda in SetUp can call it without capturing this.
    static void Provide(const std::string& path, std::string text) {
        engine::Resources::Provide(path, std::make_shared<engine::TextAsset>(std::move(text)));
    }
};

TEST_F(SaveDataAtStartTest, ASavedLevelTheStoreTableCannotPriceIsAStartupFault) {
    SaveRecord record;
    // Level 3 has a row itself; the fault is about the next level on sale, 4. The record still
    // loads, and the same message goes to the log.
    record.m_lightSizeLevel = 3;
    StoreRecord(record);
    engine::LogCapture log;
    m_manager->Load();
    EXPECT_TRUE(m_manager->isLoaded());
    ASSERT_TRUE(StartupFault::IsRaised());
    EXPECT_TRUE(log.Contains(*StartupFault::Message()));
    EXPECT_EQ(*StartupFault::Message(), "Start-up stops: the table Data/Store has no row for level 4, the next "
                                        "light size level the shop sells (the save holds 3)");
}

TEST_F(SaveDataAtStartTest, ANewGameOrAReloadLaterIsNoStartupFault) {
    // A new game has light damage level 1 and the other levels at 0, so the next levels, 2 and 1,
    // are both in the table.
    m_manager->Load();
    EXPECT_FALSE(StartupFault::IsRaised());

    SaveRecord download;
    download.m_laserSizeLevel = 7;
    const std::string stored = Stored(download.Encode());
    m_manager->SaveOnlineLoadData(engine::crypto::AsBytes(stored));
    EXPECT_EQ(m_manager->laserSizeLevel(), 7);
    EXPECT_FALSE(StartupFault::IsRaised());  // mid-run the shop prices level 8 by the formula instead
}

}  // namespace
}  // namespace vellomir
