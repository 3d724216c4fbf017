/*
 * Turns events into JSON lines, appends them to a size-limited file and reads them back. Record
 * formats through Line; Parse is its counterpart for one line from ReadLines.
 */
#include "game/services/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include "engine/platform/RotatingFile.h"

namespace vellomir {
namespace {

engine::RotatingFile File() { return engine::RotatingFile(AnalyticsLog::FILE_NAME, AnalyticsLog::ANALYTICS_LOG_BYTES); }

std::string IsoTime(std::time_t when) {
    std::tm utc{};
    // Fills the caller's own struct, so no static buffer is shared between calls.
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

std::string AnalyticsLog::Line(const AnalyticsEvent& event, std::time_t when) {
    // Made an object explicitly, so an event without parameters writes {} and not null. The
    // ordered type keeps time, event and params in that order.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [name, value] : event.params) params[name] = value;
    nlohmann::ordered_json line{{"time", IsoTime(when)}, {"event", event.name}, {"params", params}};
    return line.dump();
}

void AnalyticsLog::Record(const AnalyticsEvent& event, std::time_t when) { File().AppendLine(Line(event, when)); }

std::optional<AnalyticsLog::Entry> AnalyticsLog::Parse(const std::string& line) {
    // With exceptions turned off, broken text yields a discarded value, which fails the is_object
    // test below.
    nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
    if (!json.is_object() || !json.contains("event") || !json["event"].is_string()) return std::nullopt;
    Entry entry;
    entry.event.name = json["event"].get<std::string>();
    if (json.contains("time") && json["time"].is_string()) entry.time = json["time"].get<std::string>();
    // Values that are not whole numbers are skipped. This JSON type sorts its keys, so parameters
    // come back in name order, not as written.
    if (json.contains("params") && json["params"].is_object())
        for (const auto& [name, value] : json["params"].items())
            if (value.is_number_integer()) entry.event.params.emplace_back(name, value.get<long long>());
    return entry;
}

std::vector<std::string> AnalyticsLog::ReadLines() { return File().ReadLines(); }

}  // namespace vellomir
