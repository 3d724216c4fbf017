#pragma once
// AnalyticsLog: our analytics service. Events are kept on this machine only, one JSON object a
// line in "analytics.jsonl" in the data folder, rotated at ANALYTICS_LOG_BYTES; nothing is sent
// anywhere. A line reads {"time":"2026-12-24T18:00:00Z","event":"StageClear","params":{"StageNo":13}}.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "game/services/AnalyticsEvent.h"

namespace vellomir {

class AnalyticsLog {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr std::uintmax_t ANALYTICS_LOG_BYTES = 256 * 1024;

    // Appends the event stamped with the time (UTC); a failed write is logged and play goes on.
    static void Record(const AnalyticsEvent& event, std::time_t when = std::time(nullptr));
    // The line written for an event.
    static std::string Line(const AnalyticsEvent& event, std::time_t when);

    struct Entry {
        std::string time;
        AnalyticsEvent event;
    };
    // A line read back; none when it is not an event line (a torn last line after a crash).
    static std::optional<Entry> Parse(const std::string& line);
    // Every line in the data folder's log, oldest first.
    static std::vector<std::string> ReadLines();
};

}  // namespace vellomir
