/*
 * Turns finished runs into text: RunLine gives one readable line for a single run, and
 * RunReportJson gives one JSON object for the whole session. Both only read the RunSummary values
 * they are handed. Play time is the one fractional value, so both send it through engine::ToChars
 * to keep its digits short.
 */
#include "game/bot/RunReport.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/CharConv.h"

namespace vellomir {
namespace {

// Seconds as the shortest decimal that reads back as the same float ("20.5", not 20.500000001).
double ShortSeconds(float seconds) {
    char buffer[32];
    auto result = engine::ToChars(buffer, buffer + sizeof buffer, seconds);
    // strtod needs a terminating zero, hence the string copy. Widening the float directly would
    // expose its rounding: 0.1f would be written as 0.10000000149011612 instead of 0.1.
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

}  // namespace

std::string RunLine(int runNumber, const RunSummary& run) {
    char buffer[32];
    auto end = engine::ToChars(buffer, buffer + sizeof buffer, run.playTime).ptr;
    return "run " + std::to_string(runNumber) + ": score " + std::to_string(run.score) + ", kills " +
           std::to_string(run.kills) + ", max combo " + std::to_string(run.maxCombo) + ", bonus " +
           std::to_string(run.bonusCount) + ", stage " + std::to_string(run.stage) + ", play " +
           std::string(buffer, end) + " s, gold " + std::to_string(run.gold);
}

std::string RunReportJson(std::uint64_t seed, std::uint64_t frames, const std::vector<RunSummary>& runs) {
    // ordered_json keeps keys in the order they are added; the plain json type would sort them by
    // name.
    nlohmann::ordered_json report;
    report["seed"] = seed;
    report["frames"] = frames;
    // Set before the loop so that a session without runs still has "runs":[] and not a missing
    // key.
    report["runs"] = nlohmann::ordered_json::array();
    for (const RunSummary& run : runs) {
        nlohmann::ordered_json entry;
        entry["score"] = run.score;
        entry["kills"] = run.kills;
        entry["maxCombo"] = run.maxCombo;
        entry["bonusCount"] = run.bonusCount;
        entry["stage"] = run.stage;
        entry["playTime"] = ShortSeconds(run.playTime);
        entry["gold"] = run.gold;
        entry["stars"] = run.stars;
        entry["damageLevel"] = run.damageLevel;
        entry["wideLevel"] = run.wideLevel;
        entry["laserLevel"] = run.laserLevel;
        report["runs"].push_back(std::move(entry));
    }
    return report.dump() + "\n";
}

}  // namespace vellomir
