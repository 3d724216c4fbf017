/*
 * Passes the events StageClearEvents yields for a stage to the local log one by one, in order.
 */
#include "game/services/AnalyticsManager.h"

#include "game/services/AnalyticsLog.h"

namespace vellomir {

void AnalyticsManager::EntryCustomEventStageClear(int stageNo) {
    for (const AnalyticsEvent& event : StageClearEvents(stageNo)) Send(event);
}

void AnalyticsManager::Send(const AnalyticsEvent& event) { AnalyticsLog::Record(event); }

}  // namespace vellomir
