/*
 * Builds the list of events for a run's end from the stage reached.
 */
#include "game/services/AnalyticsEvent.h"

namespace vellomir {

std::vector<AnalyticsEvent> StageClearEvents(int stageNo) {
    std::vector<AnalyticsEvent> events{{"StageClear", {{"StageNo", stageNo}}}};
    // Stage 13 adds 12, 10, 5 and 1; stage 12 adds only 10, 5 and 1, since the comparison is
    // strict.
    for (int threshold : STAGE_CLEAR_THRESHOLDS)
        if (stageNo > threshold) events.push_back({"StageClear" + std::to_string(threshold), {}});
    return events;
}

}  // namespace vellomir
