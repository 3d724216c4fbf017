#pragma once
// AnalyticsStats: what `vellomir --stats` prints, a summary of the local analytics log: how many
// runs ended, the stages they reached, the purchases by kind, the videos and the shares.
#include <map>
#include <string>
#include <vector>

namespace vellomir {

struct AnalyticsStats {
    int events = 0;
    int unreadLines = 0;  // lines that are not events (a torn last line after a crash)
    std::string firstTime, lastTime;

    int runs = 0;
    long long stageTotal = 0;
    int bestStage = 0;
    std::map<int, int> runsPast;  // threshold -> runs that ended beyond it

    struct Purchases {
        int count = 0;
        long long topLevel = 0;
    };
    std::map<std::string, Purchases> purchases;  // by event name: DamageItem, WideItem, LaserItem
    int movies = 0;
    int shares = 0;

    // Reads the log's lines, oldest first.
    static AnalyticsStats Of(const std::vector<std::string>& lines);
    // The summary as lines of text for a person.
    std::string Format() const;
};

}  // namespace vellomir
