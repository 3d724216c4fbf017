/*
 * Checks SettingsStore against real files: what it returns, when changes reach the disk and what
 * happens when they cannot. Reads see a change at once, while the disk gets it on Flush or on
 * destruction, so the tests open a second store on the same file to see what was really saved.
 * When saving fails, the store goes on serving values from memory, returns false from Flush,
 * counts the failures and logs the problem once. Cases that need lowered rights or limits run in a
 * forked child, since the test process could not undo them.
 */
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteDatabase.h"

namespace engine {
namespace {

// Each test gets its own fixture and so its own folder; settings.db does not exist there until a
// store or the test makes it.
class SettingsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return m_folder.Path() / "settings.db"; }

    TempFolder m_folder;
};

TEST_F(SettingsStoreTest, SetGetHasDelete) {
    SettingsStore store(File());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("name"));
    // The fallback is only returned, not stored: the key is still missing until SetString.
    EXPECT_EQ(store.GetString("name", "nobody"), "nobody");

    store.SetString("name", "Vellomir");
    EXPECT_TRUE(store.HasKey("name"));
    EXPECT_EQ(store.GetString("name", "nobody"), "Vellomir");
    store.SetString("name", "Ghost");
    EXPECT_EQ(store.GetString("name"), "Ghost");

    store.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetString("name", "nobody"), "nobody");
    store.DeleteKey("never-set");  // nothing to delete is no fault
    EXPECT_TRUE(store.Flush());
}

TEST_F(SettingsStoreTest, ValuesSurviveReopeningByteForByte) {
    using namespace std::string_literals;
    // The s suffix builds the string with its full length, so the zero byte and all that follows
    // are kept; a plain literal would end after "a". The bytes ff and fe are not valid UTF-8, and
    // the quote would end an SQL text if values were pasted into statements.
    const std::string binary = "a\0b\xff\xfe'); DROP TABLE settings; --"s;
    {
        SettingsStore store(File());
        store.SetString("binary", binary);
        store.SetString("empty", "");
        store.SetString("quote's \"key\"", "x");
        ASSERT_TRUE(store.Flush());
    }
    SettingsStore reopened(File());
    EXPECT_EQ(reopened.GetString("binary"), binary);
    EXPECT_TRUE(reopened.HasKey("empty"));  // an empty value is a value, not a missing one
    EXPECT_EQ(reopened.GetString("empty", "fallback"), "");
    EXPECT_EQ(reopened.GetString("quote's \"key\""), "x");
}

TEST_F(SettingsStoreTest, ChangesReachTheDiskOnlyWhenFlushed) {
    SettingsStore store(File());
    store.SetString("kept", "old");
    store.SetString("dropped", "soon gone");
    ASSERT_TRUE(store.Flush());

    // One overwrite and one deletion stay pending, so both kinds of change are checked before and
    // after the flush.
    store.SetString("kept", "new");
    store.DeleteKey("dropped");
    {
        // This store has none of the first one's pending changes, so it shows the state on disk.
        SettingsStore other(File());
        EXPECT_EQ(other.GetString("kept"), "old");
        EXPECT_TRUE(other.HasKey("dropped"));
    }
    ASSERT_TRUE(store.Flush());
    SettingsStore other(File());
    EXPECT_EQ(other.GetString("kept"), "new");
    EXPECT_FALSE(other.HasKey("dropped"));
}

TEST_F(SettingsStoreTest, DestructorFlushes) {
    // The temporary store is destroyed at the end of this statement, so its change must be on disk
    // before the next line opens the file.
    SettingsStore(File()).SetString("volume", "7");
    EXPECT_EQ(SettingsStore(File()).GetString("volume"), "7");
}

TEST_F(SettingsStoreTest, FailedFlushKeepsTheChangesForTheNextOne) {
    SettingsStore store(File());
    // A second connection to the same file. It drops the table behind the store's back, so the
    // store opened well and fails only when it writes.
    std::unique_ptr<SqliteDatabase> saboteur;
    ASSERT_TRUE(SqliteDatabase::Open(File(), saboteur).Ok());
    ASSERT_TRUE(saboteur->Execute("DROP TABLE settings").Ok());

    store.SetString("gold", "120");
    {
        LogCapture log;
        EXPECT_FALSE(store.Flush());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("stay pending"));
    }
    // The failed save does not take the value away from readers.
    EXPECT_EQ(store.GetString("gold"), "120");

    // The table comes back empty with the key and value columns the store writes to. "gold" is not
    // set again, so the next flush can save it only if the change stayed pending.
    ASSERT_TRUE(saboteur->Execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)").Ok());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(File()).GetString("gold"), "120");
}

TEST_F(SettingsStoreTest, UnwritableFolderKeepsSettingsInMemory) {
    // A regular file where the folder should be: no folder can be made there, even as root.
    const std::filesystem::path blocker = m_folder.Path() / "blocker";
    // The stream is a temporary, so the file is written and closed before the store tries the
    // path.
    std::ofstream(blocker) << "not a folder";
    LogCapture log;
    SettingsStore store(blocker / "settings.db");
    EXPECT_FALSE(store.IsPersistent());
    store.SetString("language", "1");
    EXPECT_EQ(store.GetString("language"), "1");
    EXPECT_FALSE(store.Flush());
    store.SetString("language", "2");
    EXPECT_FALSE(store.Flush());
    // Each failing Flush counts, so two calls give 2, but the log below still holds one line:
    // later failures are not logged again.
    EXPECT_EQ(store.FailedSaves(), 2);
    EXPECT_TRUE(store.SaveProblem().starts_with("settings.db cannot be used")) << store.SaveProblem();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("memory only"));
}

// Runs `checks` in a child process with limits the test may not place on itself (another user,
// a file size limit), and expects the child's checks to pass.
void InChild(const std::function<void()>& checks) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child gets a copy of the test's state, including the fixture. Whatever it changes in
    // memory, in its user or in its limits ends with it; only the files are shared with the
    // parent.
    if (child == 0) {
        checks();
        // _exit does not flush stdio buffers, so failure messages still held there would be lost
        // without this.
        std::fflush(stdout);
        // Leaving through _exit keeps the child from running the rest of the test, the fixture's
        // destructors or exit handlers, which belong to the parent. The exit code is the only
        // result passed back.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's checks failed (see above)";
}

// Read-only for everyone but root; so a root test drops to "nobody" first.
void BecomeUnprivileged() {
    if (geteuid() != 0) return;
    // The group must go first: once the user is no longer root, the process may not change its
    // group. Neither step can be taken back, so this is called only inside a child.
    ASSERT_EQ(setgid(65534), 0);
    ASSERT_EQ(setuid(65534), 0);
}

// In a folder we may not write (there SQLite cannot make the file's "-shm"), and in one we may
// (in that order: the second leaves a "-shm" behind).
TEST_F(SettingsStoreTest, ReadOnlyFileIsReadAndSaysEverySaveIsLost) {
    namespace fs = std::filesystem;
    {
        SettingsStore store(File());
        store.SetString("gold", "120");
    }
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(File(), readOnly);
    // The execute bits let a process reach files in the folder by name; without them even reading
    // settings.db would fail.
    const fs::perms readOnlyFolder = readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    for (const fs::perms folder : {readOnlyFolder, fs::perms::all}) {
        SCOPED_TRACE(static_cast<int>(folder));
        fs::permissions(m_folder.Path(), folder);
        InChild([this] {
            BecomeUnprivileged();
            LogCapture log;
            SettingsStore store(File());
            EXPECT_EQ(store.GetString("gold"), "120");
            EXPECT_EQ(store.SaveProblem(), "settings.db is read-only");
            store.SetString("gold", "130");
            EXPECT_FALSE(store.Flush());
            // The same change fails a second time. Had the first failure dropped it, nothing would
            // be pending and this Flush would return true.
            EXPECT_FALSE(store.Flush());
            EXPECT_EQ(store.GetString("gold"), "130");
            EXPECT_EQ(store.FailedSaves(), 2);
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains("read-only"));
        });
    }
    // Gives the folder its write permission back, so that the file can be opened normally below
    // and the folder can be removed afterwards.
    fs::permissions(m_folder.Path(), fs::perms::all);
    EXPECT_EQ(SettingsStore(File()).GetString("gold"), "120");
}

TEST_F(SettingsStoreTest, FullDiskFailsEachSaveWithOneLogLine) {
    SettingsStore(File()).SetString("gold", "120");
    InChild([this] {
        // Files may not grow past 64 KiB: the journal of a big change cannot be written.
        signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the
        // process. Each value below is 200 KiB, over three times the 64 KiB allowed, so no save
        // can fit. The hard limit is lowered too, which an ordinary process cannot undo.
        const rlimit limit{64 * 1024, 64 * 1024};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        LogCapture log;
        SettingsStore store(File());
        for (int save = 0; save < 4; ++save) {
            // A new letter each round makes every save a real change: 'a', 'b', 'c', then 'd' for
            // save 3, which is the value memory must hold at the end.
            store.SetString("gold", std::string(200 * 1024, static_cast<char>('a' + save)));
            EXPECT_FALSE(store.Flush());
        }
        EXPECT_EQ(store.FailedSaves(), 4);
        EXPECT_FALSE(store.SaveProblem().empty());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(store.GetString("gold")[0], 'd');
    });
    // The parent has no such limit and finds the old value whole: four failed saves left nothing
    // half-written.
    EXPECT_EQ(SettingsStore(File()).GetString("gold"), "120");
}

}  // namespace
}  // namespace engine
