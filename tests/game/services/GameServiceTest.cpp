// The games service as the game uses it: which leaderboards and achievements a run, a purchase and
// the run's time report; sign-in and the screens; the configured ids; and the local service keeping
// its boards across a restart, a damaged value and a process killed while it writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/SettingsStore.h"
#include "game/app/AtlasManager.h"
#include "game/menu/AchievementToast.h"
#include "game/save/SaveDataManager.h"
#include "game/save/SaveSecrets.h"
#include "game/services/GSCManager.h"
#include "game/services/GameServiceCatalog.h"
#include "game/services/GameServiceIds.h"
#include "game/services/LocalGameService.h"
#include "game/services/StageGSCManager.h"

namespace vellomir {
namespace {

using Achievement = GSCManager::AchievementType;
using Board = GSCManager::LeaderBoardType;
using Clock = std::chrono::system_clock;

// Tests the games managers on a small runtime of their own, with a data folder that outlives the
// runtime. A test sets the run's figures and the clock in the fixture, calls StageGSCManager or
// GSCManager, and reads the boards and unlocks back from LocalGameService. Reports stay pending
// until a frame ends or Commit is called, so a test that restarts must commit first. Restart
// replaces the runtime and the managers, which makes earlier pointers and references to them
// invalid. FreshFolder keeps tests apart by combining the process id with a counter.
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter = 0;
    auto dir = std::filesystem::temp_directory_path() / ("vellomir_gsc_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    return dir;
}

// The games managers on a runtime of their own over a data folder; Restart is the game's next launch.
class GameService : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override {
        // The runtime goes before the folder, since it works on files inside it.
        m_runtime.reset();
        std::filesystem::remove_all(m_dir);
    }

    void Restart() {
        m_runtime.reset();
        // m_gsc and m_stage pointed into the runtime just destroyed; they dangle until they are
        // set again below.
        m_runtime.emplace(m_backend, engine::RuntimeConfig{m_dir, 0});
        engine::GameObject& object = m_runtime->world().CreateObject("Services");
        object.AddComponent<AtlasManager>();
        object.AddComponent<SaveDataManager>().UseSecrets({"Vellomir0Test0Pass01", "Vellomir0Test0Salt01"});
        m_gsc = &object.AddComponent<GSCManager>();
        m_stage = &object.AddComponent<StageGSCManager>();
        // The figures are read through this at the time of the call, so a test just changes m_run
        // before the next report.
        m_stage->SetRunSource([this] { return m_run; });
        m_stage->SetClock([this] { return m_now; });
        // The service stamps entries in whole seconds of the same m_now, so two reports within one
        // second carry equal times.
        m_gsc->service().SetClock([this] { return std::chrono::duration_cast<std::chrono::seconds>(m_now.time_since_epoch()).count(); });
    }
    // A new player: a fresh folder, nothing reported yet.
    void StartAfresh() {
        // The runtime must be closed before its folder is deleted, and Restart then begins on an
        // empty one.
        m_runtime.reset();
        std::filesystem::remove_all(m_dir);
        Restart();
    }

    LocalGameService& Service() { return m_gsc->service(); }
    // The reference leads into the service and dies with the next Restart; copy an entry that must
    // outlive it.
    const std::vector<LocalGameService::Entry>& Entries(Board board) { return Service().Board(m_gsc->IdOf(board)); }
    std::vector<std::int64_t> Values(Board board) {
        std::vector<std::int64_t> values;
        for (const auto& entry : Entries(board)) values.push_back(entry.value);
        return values;
    }
    // Asks for each type below ACHIEVEMENT_COUNT, so an unlock that a case did not expect shows up
    // too. The cast relies on the enumerators running from 0 without gaps.
    std::set<std::string> Unlocked() {
        std::set<std::string> names;
        for (int i = 0; i < GSCManager::ACHIEVEMENT_COUNT; ++i)
            if (Service().UnlockTime(m_gsc->IdOf(static_cast<Achievement>(i))))
                names.emplace(game_service::NameOf(static_cast<Achievement>(i)));
        return names;
    }

    std::filesystem::path m_dir = FreshFolder();
    // Declared before m_runtime, which uses it: members are destroyed in reverse order, so the
    // runtime goes first.
    engine::HeadlessBackend m_backend;
    std::optional<engine::Runtime> m_runtime;
    GSCManager* m_gsc = nullptr;
    StageGSCManager* m_stage = nullptr;
    StageGSCManager::RunFigures m_run;
    // A fixed start, 438,000 hours after the clock's epoch, keeps results independent of the real
    // date. Time moves when a test adds to it.
    Clock::time_point m_now = Clock::time_point{} + std::chrono::hours(24 * 365 * 50);
};

TEST_F(GameService, EachMomentReportsItsAchievements) {
    struct Case {
        const char* name;
        // Called after StartAfresh has replaced the managers. The builders below therefore capture
        // this and read m_stage when called; a copy of the pointer taken while the table is built
        // would dangle.
        std::function<void()> moment;
        std::set<std::string> unlocked;
    };
    auto runEnd = [this](int stage, int combo) {
        // Both figures are set each time, because StartAfresh leaves m_run as the previous case
        // left it.
        return [this, stage, combo] {
            m_run.stageNo = stage;
            m_run.maxCombo = combo;
            m_stage->AchievementStageClear();
            m_stage->AchievementCombo();
        };
    };
    auto damage = [this](int level) {
        return [this, level] {
            // The damage check takes its level from the save, not from an argument, so the level
            // is written there first.
            SaveDataManager::I()->lightDamageLevel() = level;
            m_stage->AchievementDamage();
        };
    };
    using Item = StageGSCManager::ItemOpenType;
    auto items = [this](std::vector<Item> bought) {
        return [this, bought] {
            for (Item item : bought) m_stage->AchievementItemOpen(item);
        };
    };
    // Stages count once passed: 13 unlocks Stage12Clear and 12 does not. Stages and combos also
    // unlock the lower steps, as 300 does with 200, 100 and 50, whereas a damage level reports a
    // single step: 35 gives just level 30, and 200 just level 200.
    const Case cases[] = {
        {"a run ending on stage 13", runEnd(13, 0), {"Stage12Clear", "Welcome"}},
        {"a run ending on stage 12", runEnd(12, 0), {"Welcome"}},
        {"a run past stage 250",
         runEnd(251, 0),
         {"Stage12Clear", "Stage25Clear", "Stage38Clear", "Stage50Clear", "Stage100Clear", "Stage150Clear", "Stage200Clear",
          "Stage250Clear", "Welcome"}},
        {"a best combo of 120", runEnd(1, 120), {"Combo100", "Combo50", "Welcome"}},
        {"a best combo of 49", runEnd(1, 49), {"Welcome"}},
        {"a best combo of 300", runEnd(1, 300), {"Combo300", "Combo200", "Combo100", "Combo50", "Welcome"}},
        {"light damage level 35", damage(35), {"PowerItemLv30"}},
        {"light damage level 9", damage(9), {}},
        {"light damage level 200", damage(200), {"PowerItemLv200"}},
        {"the wide light bought", items({Item::Light}), {"LightItemOpen"}},
        {"the laser bought", items({Item::Laser}), {"LaserItemOpen"}},
        {"a bomb or a battery", items({Item::Bomb, Item::Battery}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlocks are kept, so without a new player the earlier cases would show in this one's
        // set.
        StartAfresh();
        c.moment();
        EXPECT_EQ(Unlocked(), c.unlocked);
    }
}

TEST_F(GameService, TheRunsFiguresGoToTheirBoardsWithTheTimeToPassStage50) {
    m_stage->StartLeaderBoard();
    m_now += std::chrono::milliseconds(40'000);
    m_run.stageNo = 50;
    m_stage->CheckLeaderBoard();  // stage 50 is not yet passed
    // Together with the 40 s before it this makes 95,250.9 ms since the start; the board must hold
    // 95250, where rounding would give 95251.
    m_now += std::chrono::microseconds(55'250'900);
    m_run.stageNo = 51;
    m_stage->CheckLeaderBoard();
    // The time is taken at the first check beyond stage 50. Were this later check to replace it,
    // the board would show 125250.
    m_now += std::chrono::seconds(30);
    m_run.stageNo = 52;
    m_stage->CheckLeaderBoard();
    m_run.maxCombo = 77;
    m_run.killCount = 320;
    m_run.bonusCount = 4;
    // The score is passed in, while combo, kills and bonus come from the run source, so m_run must
    // be filled before this call.
    m_stage->EndLeaderBoard(98765);

    EXPECT_EQ(Values(Board::Leaderboard), std::vector<std::int64_t>{98765});
    EXPECT_EQ(Values(Board::LeaderboardTime50), std::vector<std::int64_t>{95250}) << "whole milliseconds, truncated";
    EXPECT_EQ(Values(Board::LeaderboardCombo), std::vector<std::int64_t>{77});
    EXPECT_EQ(Values(Board::LeaderboardKill), std::vector<std::int64_t>{320});
    EXPECT_EQ(Values(Board::LeaderboardBonus), std::vector<std::int64_t>{4});

    // A run that never reached stage 51 has no time to report.
    m_stage->StartLeaderBoard();
    // The earlier run's time must not be reported again: a second 95250 or a 200000 would make the
    // list below longer.
    m_now += std::chrono::seconds(200);
    m_run.stageNo = 30;
    m_stage->EndLeaderBoard(5);
    EXPECT_EQ(Values(Board::LeaderboardTime50), std::vector<std::int64_t>{95250});
}

TEST_F(GameService, TheStage50TimeIsPlayedTimeByTheGameClock) {
    // An empty function takes away the fixture's clock, so from here m_now has no part in the
    // measured time.
    m_stage->SetClock(nullptr);  // the game's own: a headless session's virtual time
    m_stage->StartLeaderBoard();
    for (int i = 0; i < 600; ++i) m_runtime->Frame();
    m_run.stageNo = 51;
    m_stage->CheckLeaderBoard();
    m_stage->EndLeaderBoard(1);
    ASSERT_EQ(Values(Board::LeaderboardTime50).size(), 1u);
    // 600 / 60 is 10 s, or 10000 ms. The 20 ms allowed are a little more than one frame of about
    // 16.7 ms.
    EXPECT_NEAR(static_cast<double>(Values(Board::LeaderboardTime50)[0]), 10000.0, 20.0) << "600 frames of 1/60 s";
}

TEST_F(GameService, EachFirstUnlockShowsItsBannerInTurn) {
    // Built before the first report, so that it is there to receive the unlock.
    AchievementToast& toast = AchievementToast::Build(m_runtime->world().CreateObject("Screens").transform());
    m_runtime->Frame();
    m_run.stageNo = 13;
    // Stage 13 unlocks two achievements in one call, Stage12Clear and Welcome, so the second
    // banner has to wait for the first.
    m_stage->AchievementStageClear();
    ASSERT_TRUE(toast.IsShown());
    const int language = SaveDataManager::I()->language();
    EXPECT_EQ(toast.m_name->text(), game_service::TitleOf(Achievement::Stage12Clear, language));
    // The frames one banner stays at 60 a second, plus one to get past its end, as the cast drops
    // any fraction.
    const int bannerFrames = static_cast<int>(AchievementToast::SHOW_SECONDS * 60.0f) + 1;
    for (int i = 0; i < bannerFrames; ++i) m_runtime->Frame();
    EXPECT_EQ(toast.m_name->text(), game_service::TitleOf(Achievement::Welcome, language));
    for (int i = 0; i < bannerFrames; ++i) m_runtime->Frame();
    EXPECT_FALSE(toast.IsShown());

    // The same two achievements are reported again; as neither is a first unlock, no banner may
    // appear.
    m_stage->AchievementStageClear();
    EXPECT_FALSE(toast.IsShown()) << "an achievement unlocks once";
}

TEST_F(GameService, SignInComesFirstThenTheScreensShow) {
    std::vector<LocalGameService::Screen> shown;
    Service().SetPresenter([&shown](LocalGameService::Screen screen) { shown.push_back(screen); });
    engine::LogCapture log;
    // The first press is used up by the sign-in, so the same call has to be made again below
    // before a screen shows.
    m_gsc->ShowLeaderBoard();
    EXPECT_TRUE(shown.empty()) << "not signed in: the press signs in and shows nothing";
    EXPECT_TRUE(m_gsc->IsAuth());
    EXPECT_TRUE(log.Contains("Success!!"));
    EXPECT_FALSE(Service().player().empty());

    m_gsc->ShowLeaderBoard();
    m_gsc->ShowAchievement();
    EXPECT_EQ(shown, (std::vector{LocalGameService::Screen::Leaderboards, LocalGameService::Screen::Achievements}));
    EXPECT_TRUE(log.Contains("Show LeaderBoard"));
    EXPECT_TRUE(log.Contains("Show Achievement"));
}

TEST_F(GameService, ReportsAnswerOnceTheyReachTheDisk) {
    engine::LogCapture log;
    m_gsc->ReportScore(Board::Leaderboard, 10);
    m_gsc->ReportAchievement(Achievement::Welcome);
    EXPECT_FALSE(log.Contains("Leaderboard:")) << "the answer waits for the end of the frame";
    m_runtime->Frame();
    EXPECT_TRUE(log.Contains("Leaderboard:True"));
    EXPECT_TRUE(log.Contains("Achievement:True"));
    // Read through a second store opened on the same file, so the key has to be in the database
    // and not just in the service's memory.
    EXPECT_TRUE(engine::SettingsStore(m_dir / "settings.db").HasKey(std::string(LocalGameService::BOARD_KEY) + m_gsc->IdOf(Board::Leaderboard)));

    // A type out of range is not reported.
    m_gsc->ReportScore(static_cast<Board>(GSCManager::LEADERBOARD_COUNT), 1);
    m_gsc->ReportAchievement(static_cast<Achievement>(-1));
    // An accepted report would still be pending here, as no frame has run since.
    EXPECT_FALSE(Service().HasPending());
}

TEST_F(GameService, AStoreThatCannotSaveAnswersFalseAndStillShowsTheEntry) {
    // The old runtime must let go of the folder before m_dir is turned into another path.
    m_runtime.reset();
    std::filesystem::create_directories(m_dir);
    // The data folder's path now names a plain file, so no settings.db can be created beneath it.
    m_dir /= "not-a-folder";
    std::ofstream(m_dir) << "a file where the data folder should be";
    Restart();
    engine::LogCapture log;
    m_gsc->ReportScore(Board::Leaderboard, 10);
    m_runtime->Frame();
    EXPECT_TRUE(log.Contains("Leaderboard:False"));
    // The failed write takes nothing back: the entry stays on the board in memory for this
    // session.
    EXPECT_EQ(Values(Board::Leaderboard), std::vector<std::int64_t>{10});
    // Back to the real folder, so that TearDown removes all of it and not just the file inside.
    m_dir = m_dir.parent_path();
}

TEST_F(GameService, ABoardKeepsItsTenBestAcrossARestart) {
    // Twelve scores for ten places. The score board drops 5 and 10; the time board, where less is
    // better, drops 100000 and 90000, which leaves 5000 in front and 80000 at the end.
    const std::int64_t scores[] = {50, 10, 70, 70, 30, 90, 20, 60, 40, 80, 5, 100};
    for (std::int64_t score : scores) {
        // A minute between reports gives the two scores of 70 different times, which is how they
        // are told apart.
        m_now += std::chrono::minutes(1);
        m_gsc->ReportScore(Board::Leaderboard, score);
        m_gsc->ReportScore(Board::LeaderboardTime50, score * 1000);
    }
    // Copied by value, as the board it comes from is gone after Restart. Index 3 follows 100, 90
    // and 80, so it is the 70 reported first.
    const auto firstSeventy = Entries(Board::Leaderboard)[3];
    // Writes the pending reports at once, without running a frame; Restart would otherwise come
    // before they are on disk.
    Service().Commit();
    Restart();

    EXPECT_EQ(Values(Board::Leaderboard), (std::vector<std::int64_t>{100, 90, 80, 70, 70, 60, 50, 40, 30, 20}));
    EXPECT_EQ(Entries(Board::Leaderboard)[3], firstSeventy) << "of equal values the earlier stays ahead";
    EXPECT_LT(Entries(Board::Leaderboard)[3].time, Entries(Board::Leaderboard)[4].time);
    EXPECT_EQ(Values(Board::LeaderboardTime50).front(), 5000) << "the quickest time is the best";
    EXPECT_EQ(Values(Board::LeaderboardTime50).back(), 80000);

    // Achievements keep their first unlock's date.
    m_gsc->ReportAchievement(Achievement::Welcome);
    Service().Commit();
    const auto unlocked = Service().UnlockTime(m_gsc->IdOf(Achievement::Welcome));
    m_now += std::chrono::hours(5);
    // Reported again five hours later: the date read after the restart must still be the first
    // one.
    m_gsc->ReportAchievement(Achievement::Welcome);
    Service().Commit();
    Restart();
    EXPECT_EQ(Service().UnlockTime(m_gsc->IdOf(Achievement::Welcome)), unlocked);
    EXPECT_FALSE(Service().UnlockTime(m_gsc->IdOf(Achievement::Combo50)));
}

TEST_F(GameService, AnUnreadableBoardIsSetAsideAndStartsAfresh) {
    // Worked out while m_gsc is still alive, since the next step destroys it.
    const std::string key = std::string(LocalGameService::BOARD_KEY) + m_gsc->IdOf(Board::LeaderboardCombo);
    m_runtime.reset();
    {
        // The block closes this store before Restart opens the same file.
        engine::SettingsStore store(m_dir / "settings.db");
        // Two kinds of damage: here well-formed JSON whose value has the wrong type, and below a
        // text that is no JSON at all.
        store.SetString(key, "[{\"value\":\"twelve\"}]");
        store.SetString(std::string(LocalGameService::ACHIEVEMENT_KEY), "{not json");
    }
    // The capture must exist before Restart, because the damaged texts are found and logged while
    // the service loads.
    engine::LogCapture log;
    Restart();
    EXPECT_TRUE(Entries(Board::LeaderboardCombo).empty());
    EXPECT_TRUE(log.Contains(key + ".damaged"));
    // The board has to work again after the damage: the new score goes under the original key,
    // while the old text stays under the key ending in .damaged.
    m_gsc->ReportScore(Board::LeaderboardCombo, 12);
    Service().Commit();
    m_runtime.reset();
    engine::SettingsStore store(m_dir / "settings.db");
    EXPECT_EQ(store.GetString(key + ".damaged"), "[{\"value\":\"twelve\"}]");
    EXPECT_EQ(store.GetString(std::string(LocalGameService::ACHIEVEMENT_KEY) + ".damaged"), "{not json");
    EXPECT_NE(store.GetString(key).find("12"), std::string::npos);
}

// The child reports ever higher scores, one commit each, until it is killed; it says when the first
// one is on disk. Every reopening must find a readable board of consecutive bests.
[[noreturn]] void ReportUntilKilled(const std::filesystem::path& dir, int progressPipe) {
    engine::HeadlessBackend backend;
    engine::Runtime runtime(backend, engine::RuntimeConfig{dir, 0});
    GSCManager& gsc = runtime.world().CreateObject("Services").AddComponent<GSCManager>();
    const std::vector<LocalGameService::Entry>& board = gsc.service().Board(gsc.IdOf(Board::LeaderboardKill));
    // Continues from the best value on disk, so the numbers run on from round to round and a gap
    // would reveal a lost report.
    std::int64_t score = board.empty() ? 0 : board.front().value;
    // isTold is false in the first pass alone, so a single byte is written, and not before the
    // first Commit has returned.
    for (bool isTold = false;; isTold = true) {
        gsc.ReportScore(Board::LeaderboardKill, ++score);
        gsc.service().Commit();
        // The byte is just a signal; the odd form discards the result of write on purpose.
        if (!isTold) (void)!write(progressPipe, "c", 1);
    }
}

TEST_F(GameService, AKilledGameKeepsEveryBoardWhole) {
    // No runtime may be open across fork, or the child would inherit its open store; the end of
    // each round closes it again for the same reason.
    m_runtime.reset();
    // A new seed each time varies the moments of the kill; the trace below prints it, so a failing
    // sequence of delays can be used again.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    // Up to 4 ms after the first commit, so the kill can fall at different points of a later one.
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    std::int64_t best = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) ReportUntilKilled(m_dir, progress[1]);
        // The parent gives up its write end, so that read returns 0 if the child dies early; with
        // this end still open it would wait for ever.
        close(progress[1]);
        char told = 0;
        ASSERT_EQ(read(progress[0], &told, 1), 1) << "the child died before its first report reached the disk";
        close(progress[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The child has to have died by the signal; a normal exit would mean its endless loop had
        // ended by itself.
        ASSERT_TRUE(WIFSIGNALED(status));

        // Set up before Restart, so that it catches a board set aside as damaged during loading.
        engine::LogCapture log;
        Restart();
        const std::vector<std::int64_t> values = Values(Board::LeaderboardKill);
        ASSERT_FALSE(log.Contains(".damaged")) << log.Lines().front().text;
        ASSERT_FALSE(values.empty());
        // The child's first commit was confirmed through the pipe with at least best + 1, so a
        // value equal to the last best means a finished report was lost.
        EXPECT_GT(values.front(), best) << "the report on disk before the kill was lost";
        // Each score was one higher than the last, so a whole board reads like 57, 56, 55; a jump
        // means an entry went missing.
        for (std::size_t i = 1; i < values.size(); ++i) EXPECT_EQ(values[i], values[i - 1] - 1);
        best = values.front();
        m_runtime.reset();
    }
}

TEST(GameServiceIds, TheConfigurationNamesEveryBoardAndAchievement) {
    std::string problems;
    // One input with three outcomes: Leaderboard is accepted, the number under Combo50 is reported
    // as a problem, and _comment yields no id.
    const GameServiceIds ids = GameServiceIds::Read(R"({"_comment":"x","Leaderboard":"ABC","Combo50":7})", problems);
    EXPECT_EQ(ids.Of("Leaderboard"), "ABC");
    EXPECT_EQ(ids.Of("Combo50"), "") << "a value that is no text is left out";
    EXPECT_NE(problems.find("Combo50"), std::string::npos);
    EXPECT_EQ(ids.Of("_comment"), "");
    GameServiceIds::Read("[1, 2]", problems);
    EXPECT_NE(problems.find("not a JSON object"), std::string::npos);

    // The shipped configuration: an id of 18 characters for each, none shared.
    const std::filesystem::path dir = FreshFolder();
    engine::HeadlessBackend backend;
    // Held in an optional so that it can be closed before the folder is removed, while the loaded
    // ids are used further on.
    std::optional<engine::Runtime> runtime(std::in_place, backend, engine::RuntimeConfig{dir, 0});
    const GameServiceIds shipped = GameServiceIds::Load();
    runtime.reset();
    std::filesystem::remove_all(dir);
    std::set<std::string> seen;
    auto check = [&](std::string_view name) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(shipped.Of(name).size(), 18u);
        // The insertion fails if the id was seen before. Boards and achievements share one set, so
        // an id used by one of each is caught too.
        EXPECT_TRUE(seen.insert(shipped.Of(name)).second);
    };
    for (int i = 0; i < GSCManager::LEADERBOARD_COUNT; ++i) check(game_service::NameOf(static_cast<Board>(i)));
    for (int i = 0; i < GSCManager::ACHIEVEMENT_COUNT; ++i) check(game_service::NameOf(static_cast<Achievement>(i)));
}

}  // namespace
}  // namespace vellomir
