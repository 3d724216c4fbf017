#pragma once
// AnalyticsManager: play events for the analytics service. No service is connected yet, so the
// run's events go nowhere.
#include "game/base/Singleton.h"

namespace vellomir {

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // A run ended on this stage.
    void EntryCustomEventStageClear(int stageNo) { (void)stageNo; }
    // The player started the rewarded video for a present.
    void EntryCustomEventPlayMovie() {}
};

}  // namespace vellomir
