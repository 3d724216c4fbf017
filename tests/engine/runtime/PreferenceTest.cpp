/*
 * Checks that typed preferences follow the settings store of whichever runtime is alive, and that
 * temporary folders are separate and vanish with their contents. Each inner block is one program
 * start: a runtime opens on a folder, preferences are read and written, and the closing brace ends
 * it before the next begins. The two preferences are shared by the tests, so a value carried over
 * from an earlier store would show up as a failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/runtime/Preference.h"
#include "engine/runtime/Runtime.h"

namespace {

const engine::Preference<bool> FLAG{"Test.Flag", true, "a switch"};
const engine::Preference<float> SCALE{"Test.Scale", 1.0f, "a number"};

}  // namespace

TEST(PreferenceTest, DefaultsUntilSetAndStoredTextOfTheWrongKindReadsAsTheDefault) {
    EXPECT_TRUE(FLAG.Get()) << "with no runtime a preference is its default";
    engine::TemporaryFolder folder("vellomir-preference");
    {
        // Declared before the runtime that uses it, so it is destroyed after it.
        engine::HeadlessBackend backend;
        engine::Runtime runtime(backend, {folder.path(), 1});
        EXPECT_TRUE(FLAG.Get());
        EXPECT_EQ(SCALE.Get(), 1.0f);
        FLAG.Set(false);
        SCALE.Set(1.5f);
    }
    {
        engine::HeadlessBackend backend;
        engine::Runtime runtime(backend, {folder.path(), 1});
        EXPECT_FALSE(FLAG.Get()) << "kept across starts";
        EXPECT_EQ(SCALE.Get(), 1.5f);
        // The stored flag is false at this point, so reading true proves the default is used and
        // not the last good value.
        for (const char* bad : {"yes", "", "2"}) {
            engine::Runtime::Settings().SetString(FLAG.key(), bad);
            EXPECT_TRUE(FLAG.Get()) << bad;
        }
        // "1.5x" starts with a valid number, so the whole text has to parse; "nan" and "inf" are
        // refused although common float parsers accept them.
        for (const char* bad : {"1.5x", "nan", "", "inf"}) {
            engine::Runtime::Settings().SetString(SCALE.key(), bad);
            EXPECT_EQ(SCALE.Get(), 1.0f) << bad;
        }
    }
}

// A read is kept until the store may have changed: every way a value changes is seen at once.
TEST(PreferenceTest, SeesEveryChangeOfTheStoreAtOnce) {
    engine::TemporaryFolder first("vellomir-preference"), second("vellomir-preference");
    {
        engine::HeadlessBackend backend;
        engine::Runtime runtime(backend, {first.path(), 1});
        FLAG.Set(false);
        EXPECT_FALSE(FLAG.Get());
        engine::Runtime::Settings().DeleteKey(FLAG.key());
        EXPECT_TRUE(FLAG.Get()) << "deleted: the default";
        engine::Runtime::Settings().SetString(FLAG.key(), "0");
        EXPECT_FALSE(FLAG.Get()) << "set through the store";
    }
    // The last read gave false, from the "0" set above.
    EXPECT_TRUE(FLAG.Get()) << "no runtime: the default, not the last read";
    {
        engine::HeadlessBackend backend;
        engine::Runtime runtime(backend, {second.path(), 1});
        EXPECT_TRUE(FLAG.Get()) << "another store: its own value";
    }
    {
        // Back on the first folder, the "0" stored there must win over the true just read from the
        // second.
        engine::HeadlessBackend backend;
        engine::Runtime runtime(backend, {first.path(), 1});
        EXPECT_FALSE(FLAG.Get());
    }
}

TEST(TemporaryFolderTest, IsFreshAndGoesWithEverythingInIt) {
    std::filesystem::path kept;
    {
        engine::TemporaryFolder a("vellomir-folder"), b("vellomir-folder");
        ASSERT_FALSE(a.path().empty());
        EXPECT_NE(a.path(), b.path());
        EXPECT_TRUE(std::filesystem::is_empty(a.path()));
        // Makes the folder non-empty, so its removal has to be recursive.
        std::filesystem::create_directories(a.path() / "inner");
        kept = a.path();
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}
