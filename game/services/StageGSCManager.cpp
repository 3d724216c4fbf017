/*
 * Translates a run's figures into leaderboard scores and achievements. StartLeaderBoard sets both
 * time marks, CheckLeaderBoard moves the second one during play, and EndLeaderBoard reports their
 * difference with the other scores, so they belong in that order. The achievement methods share
 * ReportTiers, which walks a table from the highest threshold down. Run figures are fetched anew
 * through the run source, which must be set before a method that needs them is called.
 */
#include "game/services/StageGSCManager.h"

#include <array>

#include "engine/core/Time.h"
#include "game/save/SaveDataManager.h"
#include "game/services/GSCManager.h"

namespace vellomir {
namespace {

using Achievement = GSCManager::AchievementType;
using Board = GSCManager::LeaderBoardType;

// The run must reach this stage for its time to pass stage 50 to count.
constexpr int TIME50_STAGE = 51;

void Report(Achievement type) { GSCManager::I()->ReportAchievement(type); }

// One row of an achievement table; rows must stand highest first, since ReportTiers takes the
// first match for the highest.
struct Tier {
    int threshold;
    Achievement type;
};

// Reports the tiers (highest first) the value has reached; only the first of them when onlyHighest.
template <std::size_t N, class Reached>
void ReportTiers(const std::array<Tier, N>& tiers, Reached reached, bool onlyHighest) {
    for (const Tier& tier : tiers) {
        // An unreached tier is passed over, not a reason to stop, because lower ones follow it.
        if (!reached(tier.threshold)) continue;
        Report(tier.type);
        if (onlyHighest) return;
    }
}

}  // namespace

std::chrono::system_clock::time_point StageGSCManager::Now() const {
    if (m_clock) return m_clock();
    // Without a set clock, game seconds are counted from the system clock's epoch. The result is
    // no calendar date; only the difference between two such times has meaning.
    const std::chrono::duration<double> sinceStart(engine::Time::timeAsDouble());
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceStart));
}

StageGSCManager::RunFigures StageGSCManager::Figures() const {
    ENGINE_ASSERT(m_runSource, "StageGSCManager has no run source: the stage controller gives it one at set-up (SetRunSource)");
    return m_runSource();
}

void StageGSCManager::StartLeaderBoard() {
    m_startTime = Now();
    // Equal marks give a difference of zero, which EndLeaderBoard reads as stage 50 not passed.
    m_stage50ClearTime = m_startTime;
}

void StageGSCManager::CheckLeaderBoard() {
    // The test is for equality, so calls at later stages leave the mark alone.
    if (Figures().stageNo == TIME50_STAGE) m_stage50ClearTime = Now();
}

void StageGSCManager::EndLeaderBoard(int score) {
    GSCManager& gsc = *GSCManager::I();
    // One snapshot serves all the boards, so combo, kills and bonus come from the same moment.
    const RunFigures run = Figures();
    gsc.ReportScore(Board::Leaderboard, score);
    // Measured in 100-ns ticks as the service counts, reported in whole milliseconds.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                           m_stage50ClearTime - m_startTime)
                           .count();
    // Ten million ticks are one second, and a shorter time is not reported. For 90.5 seconds,
    // 905,000,000 ticks divided by 10,000 give 90,500 milliseconds.
    if (ticks >= 10'000'000) gsc.ReportScore(Board::LeaderboardTime50, ticks / 10'000);
    gsc.ReportScore(Board::LeaderboardCombo, run.maxCombo);
    gsc.ReportScore(Board::LeaderboardKill, run.killCount);
    gsc.ReportScore(Board::LeaderboardBonus, run.bonusCount);
}

void StageGSCManager::AchievementStageClear() {
    constexpr std::array<Tier, 8> PASSED{{
        {250, Achievement::Stage250Clear},
        {200, Achievement::Stage200Clear},
        {150, Achievement::Stage150Clear},
        {100, Achievement::Stage100Clear},
        {50, Achievement::Stage50Clear},
        {38, Achievement::Stage38Clear},
        {25, Achievement::Stage25Clear},
        {12, Achievement::Stage12Clear},
    }};
    const int stage = Figures().stageNo;
    // Strictly greater, because the current stage is not yet cleared: at stage 50 the highest
    // report is Stage38Clear, at 51 it is Stage50Clear, followed by 38, 25 and 12.
    ReportTiers(PASSED, [stage](int threshold) { return stage > threshold; }, false);
    Report(Achievement::Welcome);
}

void StageGSCManager::AchievementCombo() {
    constexpr std::array<Tier, 4> REACHED{{
        {300, Achievement::Combo300},
        {200, Achievement::Combo200},
        {100, Achievement::Combo100},
        {50, Achievement::Combo50},
    }};
    const int combo = Figures().maxCombo;
    // Here reaching the number is enough: a best combo of 100 reports Combo100 and then Combo50.
    ReportTiers(REACHED, [combo](int threshold) { return combo >= threshold; }, false);
}

void StageGSCManager::AchievementDamage() {
    constexpr std::array<Tier, 6> LEVELS{{
        {200, Achievement::PowerItemLv200},
        {100, Achievement::PowerItemLv100},
        {50, Achievement::PowerItemLv50},
        {30, Achievement::PowerItemLv30},
        {20, Achievement::PowerItemLv20},
        {10, Achievement::PowerItemLv10},
    }};
    // The level comes from the save data, not the run, so this works without a run source.
    const int level = SaveDataManager::I()->lightDamageLevel();
    // Stops at the first match: level 35 reports PowerItemLv30 and neither 20 nor 10.
    ReportTiers(LEVELS, [level](int threshold) { return level >= threshold; }, true);
}

void StageGSCManager::AchievementItemOpen(ItemOpenType type) {
    switch (type) {
        case ItemOpenType::Light: Report(Achievement::LightItemOpen); break;
        case ItemOpenType::Laser: Report(Achievement::LaserItemOpen); break;
        case ItemOpenType::Bomb:
        case ItemOpenType::Battery: break;
    }
}

}  // namespace vellomir
