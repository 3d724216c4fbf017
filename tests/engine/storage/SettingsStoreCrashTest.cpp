// A process killed at any moment while it saves must leave a whole value: the old one or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace engine {
namespace {

constexpr int KILLS = 200;
constexpr std::size_t VALUE_SIZE = 4096;
constexpr const char* KEY = "record";

// The child: saves the value over and over, one letter further each time, until it is killed.
// It tells the parent through the pipe when it starts and when the store is open.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int progressPipe) {
    (void)!write(progressPipe, "s", 1);
    SettingsStore store(file);
    char letter = store.GetString(KEY, "a")[0];
    (void)!write(progressPipe, "o", 1);
    for (;;) {
        letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1);
        store.SetString(KEY, std::string(VALUE_SIZE, letter));
        store.Flush();
    }
}

bool IsWhole(const std::string& value) {
    return value.size() == VALUE_SIZE && value.find_first_not_of(value[0]) == std::string::npos &&
           value[0] >= 'a' && value[0] <= 'z';
}

TEST(SettingsStoreCrash, KillDuringSavesNeverTearsTheValue) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.db";
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    std::string previous;
    int roundsThatChangedIt = 0;

    for (int round = 0; round < KILLS; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) SaveUntilKilled(file, progress[1]);
        close(progress[1]);
        // Mostly kill amid the saves; every fourth round may also catch it opening the store
        // (and recovering from the last kill).
        char step = 0;
        const char awaited = round % 4 == 0 ? 's' : 'o';
        while (step != awaited) ASSERT_EQ(read(progress[0], &step, 1), 1);
        close(progress[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        LogCapture log;
        const std::string value = SettingsStore(file).GetString(KEY);
        ASSERT_TRUE(log.Lines().empty()) << "reopening after the kill said: " << log.Lines()[0].text;
        if (previous.empty() && value.empty()) continue;  // killed before its first save
        ASSERT_TRUE(IsWhole(value)) << "torn value of " << value.size() << " bytes";
        roundsThatChangedIt += value != previous;
        previous = value;
    }
    EXPECT_GT(roundsThatChangedIt, 0) << "no kill landed while saving";
    RecordProperty("RoundsThatChangedTheValue", roundsThatChangedIt);
}

}  // namespace
}  // namespace engine
