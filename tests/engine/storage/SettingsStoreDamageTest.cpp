/*
 * Damages settings.db in several ways and checks how SettingsStore recovers on opening it. The
 * tests write or patch the file while no store has it open, then open a store and look at the
 * folder: the damaged file must remain under a new name, and a working settings.db must take its
 * place. Rows that can still be read move to the new file, and a later recovery must not overwrite
 * an earlier copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/SqliteDatabase.h"

namespace engine {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for reading and writing keeps the existing bytes, so a write at an offset patches the
// file in place. That mode fails when the file is missing; the second open, for writing alone,
// then creates it.
void WriteFile(const std::filesystem::path& file, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(file, std::ios::binary | std::ios::out);
    out.seekp(at);
    out << bytes;
}

// Files beside settings.db whose names start with "settings.db.damaged-".
std::vector<std::string> DamagedNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("settings.db.damaged-"))
            names.push_back(entry.path().filename().string());
    // Directory order is unspecified. Sorting puts a name ahead of the same name with "-shm" or
    // "-wal" added, so the first entry is the database copy itself; the tests rely on that when
    // they read kept[0].
    std::sort(names.begin(), names.end());
    return names;
}

// One way to damage a store. make receives a path in an empty folder and must leave a damaged file
// there with nothing holding it open.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

const Damage DAMAGES[] = {
    {"not a database",
     [](const std::filesystem::path& file) {
         std::string garbage;
         while (garbage.size() < 8192) garbage += "these bytes were never a database. ";
         WriteFile(file, garbage);
         // The suffix is added to a temporary copy of the path, so file itself is unchanged. This
         // companion must later be set aside together with its database.
         WriteFile(std::filesystem::path(file) += "-wal", "stale journal");
     }},
    {"a settings table of another shape",
     [](const std::filesystem::path& file) {
         std::unique_ptr<SqliteDatabase> database;
         ASSERT_TRUE(SqliteDatabase::Open(file, database).Ok());
         // A sound SQLite file, but its columns are name and data where the store works with key
         // and value, so the fault lies in the table and not in the file format.
         ASSERT_TRUE(database->Execute("CREATE TABLE settings (name TEXT, data TEXT)").Ok());
     }},
    {"a page overwritten",
     [](const std::filesystem::path& file) {
         {
             // The inner block closes the store, which saves the rows, before the bytes are
             // patched. 100 values of 1000 bytes make about 100 KB, so the patched offset lies
             // well inside the file.
             SettingsStore store(file);
             for (int i = 0; i < 100; ++i) store.SetString("key" + std::to_string(i), std::string(1000, 'v'));
         }
         // With 4096-byte pages, offset 12288 is the start of the fourth page, so the 600 bytes
         // wipe out that page's header.
         WriteFile(file, std::string(600, '\xab'), 4096 * 3);
     }},
};

TEST(SettingsStoreDamage, DamagedFileIsSetAsideAndAFreshStoreStarts) {
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        const std::filesystem::path file = folder.Path() / "settings.db";
        damage.make(file);
        // Taken before any store opens the file, as the reference for the copy that is set aside.
        const std::string damagedBytes = ReadFile(file);
        const bool hadJournal = std::filesystem::exists(std::filesystem::path(file) += "-wal");

        LogCapture log;
        {
            SettingsStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            store.SetString("fresh", "yes");
        }
        // A second opening reads from disk what the first one saved. It runs under the same log
        // capture, so the single line expected below also means that this opening reports nothing.
        EXPECT_EQ(SettingsStore(file).GetString("fresh"), "yes");

        // One damaged file set aside, with whatever SQLite companions it had.
        const std::vector<std::string> kept = DamagedNames(folder.Path());
        ASSERT_FALSE(kept.empty());
        for (const std::string& name : kept)
            EXPECT_TRUE(name == kept[0] || name == kept[0] + "-wal" || name == kept[0] + "-shm") << name;
        // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
        EXPECT_TRUE(ReadFile(folder.Path() / kept[0]) == damagedBytes) << "the damaged file was changed";
        if (hadJournal) {
            EXPECT_EQ(ReadFile(folder.Path() / (kept[0] + "-wal")), "stale journal");
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_TRUE(log.Contains((folder.Path() / kept[0]).string()));
    }
}

// The page of the table's key index, where damage leaves every row readable by a table scan.
std::streamoff IndexPageOffset(const std::filesystem::path& file) {
    std::unique_ptr<SqliteDatabase> database;
    EXPECT_TRUE(SqliteDatabase::Open(file, database).Ok());
    SqliteStatus status;
    const std::optional<std::string> page =
        database->QueryText("SELECT rootpage FROM sqlite_master WHERE type = 'index'", status);
    EXPECT_TRUE(page) << status.message;
    // SQLite numbers pages from 1, so page n starts at (n - 1) * 4096: root page 3 gives 8192. If
    // the query yields nothing, the failure is already recorded and "2" merely keeps the
    // conversion from throwing.
    return (std::stoll(page.value_or("2")) - 1) * 4096;
}

TEST(SettingsStoreDamage, ReadableRowsOfADamagedFileAreCarriedOver) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.db";
    {
        SettingsStore store(file);
        for (int i = 0; i < 100; ++i) store.SetString("key" + std::to_string(i), "value" + std::to_string(i));
    }
    // Only the start of the index page is overwritten. Lookups by key are broken by that, while
    // the rows lie in other pages.
    WriteFile(file, std::string(100, '\x5a'), IndexPageOffset(file));
    const std::string damagedBytes = ReadFile(file);

    LogCapture log;
    {
        SettingsStore store(file);
        for (int i = 0; i < 100; ++i) EXPECT_EQ(store.GetString("key" + std::to_string(i)), "value" + std::to_string(i));
    }
    SettingsStore reopened(file);  // carried over to disk, and the new file is sound
    EXPECT_EQ(reopened.GetString("key99"), "value99");
    ASSERT_EQ(log.Lines().size(), 1u);
    // The log line must state how many values were rescued, here every one of the 100 written
    // above.
    EXPECT_TRUE(log.Contains("100 value(s)"));

    // The damaged copy is kept byte for byte, its companions beside it, and no scratch file is left.
    const std::vector<std::string> kept = DamagedNames(folder.Path());
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(ReadFile(folder.Path() / kept[0]) == damagedBytes);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        // Allowed are the set-aside copy with its companions, the new database and the new
        // database's own companions; any other name is a leftover.
        EXPECT_TRUE(name.starts_with(kept[0]) || name.starts_with("settings.db-") || name == "settings.db") << name;
        EXPECT_EQ(name.find("reading"), std::string::npos) << name;
    }
}

TEST(SettingsStoreDamage, SecondDamageKeepsTheFirstCopy) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.db";
    LogCapture quiet;
    WriteFile(file, std::string(4096, 'x'));
    // A temporary store: it opens, recovers and closes within this statement. With parentheses the
    // line would declare a variable called file instead.
    SettingsStore{file};
    // Without this, WriteFile would patch the fresh database in place instead of making a new file
    // of nothing but 'y'.
    std::filesystem::remove(file);
    WriteFile(file, std::string(4096, 'y'));
    SettingsStore{file};

    const std::vector<std::string> kept = DamagedNames(folder.Path());
    ASSERT_EQ(kept.size(), 2u);
    // Different contents show that both damaged files survived, even though they were set aside
    // moments apart.
    EXPECT_TRUE(ReadFile(folder.Path() / kept[0]) != ReadFile(folder.Path() / kept[1]));
}

}  // namespace
}  // namespace engine
