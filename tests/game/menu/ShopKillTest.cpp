// A process killed at any moment while it buys upgrades leaves a save whose gold and levels agree:
// the gold spent is exactly the price of every level the save holds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "game/app/App.h"
#include "game/menu/StageShopManager.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialId.h"
#include "support/GameHarness.h"

namespace vellomir {
namespace {

using ButtonType = UIShopHelper::ButtonType;
using testing_support::GameHarness;

constexpr int KILLS = 12;
constexpr std::int64_t START_GOLD = 1'000'000'000'000;

bool StageReady() { return StageManager::IsValid() && StageShopManager::IsValid() && StageManager::I()->phase() == RunState::PHASE::START; }

// The child: the game on the shared folder, buying the three upgrades in turn until it is killed.
// It tells the parent through the pipe once the first purchase is saved.
[[noreturn]] void BuyUntilKilled(const std::filesystem::path& folder, int progressPipe) {
    GameHarness game(GameHarness::SharedFolder{folder});
    game.Launch(SceneId::Stage);
    if (!game.RunUntil(StageReady)) _exit(3);
    StageShopManager& shop = *StageShopManager::I();
    shop.OnPushShopDamageUp();
    (void)!write(progressPipe, "b", 1);
    for (;;) {
        shop.OnPushShopWideUp();
        shop.OnPushShopLaserUp();
        shop.OnPushShopDamageUp();
    }
}

// Gold paid for every level above a new game's.
std::int64_t Spent() {
    std::int64_t spent = 0;
    for (ButtonType type : {ButtonType::Damage, ButtonType::Light, ButtonType::Laser}) {
        const int first = type == ButtonType::Damage ? 2 : 1;
        for (int level = first; level <= StageShopManager::Level(type); ++level) spent += StageShopManager::Price(type, level);
    }
    return spent;
}

TEST(ShopKill, AKillRightAfterAnyPurchaseLeavesGoldAndLevelsAgreeing) {
    GameHarness game;
    game.Launch(SceneId::Stage);
    ASSERT_TRUE(game.RunUntil([] { return App::IsValid() && App::I()->ready(); }));
    SaveDataManager& save = *SaveDataManager::I();
    save.userTutorialId() = static_cast<int>(TutorialId::SecondEnd);
    save.gold() = START_GOLD;
    save.Save(false);
    game.Close();

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    int lastDamageLevel = 1;
    for (int round = 0; round < KILLS; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) BuyUntilKilled(game.dataDir(), progress[1]);
        close(progress[1]);
        char step = 0;
        const bool isBuying = read(progress[0], &step, 1) == 1;
        close(progress[0]);
        if (isBuying) std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(isBuying && WIFSIGNALED(status)) << "the buying child ended by itself, status " << status;

        game.Launch(SceneId::Stage);
        ASSERT_TRUE(game.RunUntil(StageReady));
        EXPECT_EQ(SaveDataManager::I()->gold() + Spent(), START_GOLD)
            << "damage " << SaveDataManager::I()->lightDamageLevel() << ", wide " << SaveDataManager::I()->lightSizeLevel()
            << ", laser " << SaveDataManager::I()->laserSizeLevel() << ", gold " << SaveDataManager::I()->gold();
        EXPECT_GT(SaveDataManager::I()->lightDamageLevel(), lastDamageLevel) << "each child bought and kept at least one level";
        lastDamageLevel = SaveDataManager::I()->lightDamageLevel();
        game.Close();
    }
}

}  // namespace
}  // namespace vellomir
