#pragma once
// AnalyticsManager: the game's named events for the analytics service, which is our local log
// (AnalyticsLog): each method records at once and nothing comes back. An event with a parameter
// carries one whole number.
#include "game/base/Singleton.h"
#include "game/services/AnalyticsEvent.h"

namespace vellomir {

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // A game ended on this stage: "StageClear" and the thresholds it passed.
    void EntryCustomEventStageClear(int stageNo);
    // A purchase of light damage, the wide light or the laser, with the new level.
    void EntryCustomEventDamageItem(int level) { Send({"DamageItem", {{"Level", level}}}); }
    void EntryCustomEventWideItem(int level) { Send({"WideItem", {{"Level", level}}}); }
    void EntryCustomEventLaserItem(int level) { Send({"LaserItem", {{"Level", level}}}); }
    // Purchases for real money; nothing in the game sells for money.
    void EntryCustomEventParchaseDamageItem() { Send({"ParchaseDamageItem", {}}); }
    void EntryCustomEventParchaseWideItem() { Send({"ParchaseWideItem", {}}); }
    void EntryCustomEventParchaseLaserItem() { Send({"ParchaseLaserItem", {}}); }
    // The player started the rewarded video for a present.
    void EntryCustomEventPlayMovie() { Send({"PlayMovie", {}}); }
    // A share was handed to the share service.
    void EntryCustomEventSNS() { Send({"PlaySNS", {}}); }

private:
    static void Send(const AnalyticsEvent& event);
};

}  // namespace vellomir
