#pragma once
// AnalyticsEvent: one named event with its whole-number parameters, and the events a game's end
// sends: "StageClear" with the stage reached, then "StageClear<T>" for every threshold T passed.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace vellomir {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, long long>> params;

    bool operator==(const AnalyticsEvent&) const = default;
};

// The funnel of stages a run passed, highest first; a run counts past T when it ended beyond T.
inline constexpr std::array<int, 17> STAGE_CLEAR_THRESHOLDS{250, 200, 150, 100, 50, 45, 40, 38, 35,
                                                            30,  25,  20,  15,  12,  10, 5,  1};

// "StageClear" (StageNo = stageNo), then "StageClear<T>" without parameters for each threshold
// below stageNo, in the thresholds' order.
std::vector<AnalyticsEvent> StageClearEvents(int stageNo);

}  // namespace vellomir
