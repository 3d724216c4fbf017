/*
 * Turns the lines of the analytics log into totals and prints those totals as a short report. Of
 * parses line by line and sorts each event by its name into runs, videos, shares or purchases;
 * Format only reads the finished fields. The table of purchase kinds ties the two together: its
 * event names decide what counts as a purchase, its labels and order shape the printed line.
 */
#include "game/services/AnalyticsStats.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/services/AnalyticsLog.h"

namespace vellomir {
namespace {

// The first parameter of that name wins and a missing one counts as 0, so a StageClear without
// StageNo still adds a run but leaves stageTotal and bestStage as they were.
long long Param(const AnalyticsEvent& event, const std::string& name) {
    for (const auto& [key, value] : event.params)
        if (key == name) return value;
    return 0;
}

struct Kind {
    const char* event;
    const char* label;
};
// The event names must equal those AnalyticsManager sends, or the purchases drop out of the
// summary.
constexpr std::array<Kind, 3> PURCHASE_KINDS{
    {{"DamageItem", "light damage"}, {"WideItem", "wide light"}, {"LaserItem", "laser"}}};

}  // namespace

AnalyticsStats AnalyticsStats::Of(const std::vector<std::string>& lines) {
    AnalyticsStats stats;
    for (const std::string& line : lines) {
        auto entry = AnalyticsLog::Parse(line);
        if (!entry) {
            ++stats.unreadLines;
            continue;
        }
        ++stats.events;
        if (stats.firstTime.empty()) stats.firstTime = entry->time;
        // Taken from the order of the lines, not by comparing times.
        stats.lastTime = entry->time;
        const AnalyticsEvent& event = entry->event;
        if (event.name == "StageClear") {
            const int stage = static_cast<int>(Param(event, "StageNo"));
            ++stats.runs;
            stats.stageTotal += stage;
            stats.bestStage = std::max(stats.bestStage, stage);
            // A run counts under each threshold it exceeds, but not under one it only equals.
            for (int threshold : STAGE_CLEAR_THRESHOLDS)
                if (stage > threshold) ++stats.runsPast[threshold];
        } else if (event.name == "PlayMovie") {
            ++stats.movies;
        } else if (event.name == "PlaySNS") {
            ++stats.shares;
        } else {
            for (const Kind& kind : PURCHASE_KINDS) {
                // Names that match no kind, such as "ParchaseDamageItem", add to the event total
                // only.
                if (event.name != kind.event) continue;
                Purchases& bought = stats.purchases[kind.event];
                ++bought.count;
                bought.topLevel = std::max(bought.topLevel, Param(event, "Level"));
            }
        }
    }
    return stats;
}

std::string AnalyticsStats::Format() const {
    std::string text;
    char line[160];
    // Each piece goes through the shared buffer, which cuts it to 159 characters.
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        text += line;
    };
    if (events == 0) {
        text = "No analytics events recorded yet.\n";
    } else {
        add("Events: %d, from %s to %s\n", events, firstTime.c_str(), lastTime.c_str());
        if (runs == 0) {
            text += "Runs: 0\n";
        } else {
            add("Runs: %d (stage reached: best %d, mean %.1f)\n", runs, bestStage,
                static_cast<double>(stageTotal) / runs);
            // The funnel: how many runs got beyond each threshold stage.
            text += "Runs past stage";
            const char* separator = " ";
            // The map runs in ascending order: entries 10 -> 3 and 20 -> 1 print as "Runs past
            // stage 10: 3, 20: 1".
            for (const auto& [threshold, count] : runsPast) {
                add("%s%d: %d", separator, threshold, count);
                separator = ", ";
            }
            text += runsPast.empty() ? " 1: 0\n" : "\n";
        }
        int purchaseCount = 0;
        std::string byKind;
        for (const Kind& kind : PURCHASE_KINDS) {
            auto it = purchases.find(kind.event);
            if (it == purchases.end()) continue;
            purchaseCount += it->second.count;
            // Collected in byKind because add prints into the same buffer. Two light purchases up
            // to level 4 give "light damage 2 to level 4".
            std::snprintf(line, sizeof line, "%s%s %d to level %lld", byKind.empty() ? "" : ", ", kind.label,
                          it->second.count, it->second.topLevel);
            byKind += line;
        }
        add("Purchases: %d%s%s%s\n", purchaseCount, byKind.empty() ? "" : " (", byKind.c_str(), byKind.empty() ? "" : ")");
        add("Rewarded videos started: %d\nShares: %d\n", movies, shares);
    }
    if (unreadLines > 0) add("Unreadable lines skipped: %d\n", unreadLines);
    return text;
}

}  // namespace vellomir
