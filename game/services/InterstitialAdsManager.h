#pragma once
// InterstitialAdsManager: interstitials and rewarded videos of the second advertising service,
// which reports only by event texts ("DISPLAYEDINTER", "HIDDENINTER", "LOADINTERFAILED",
// "REWARDAPPROVEDINFO|…", "HIDDENREWARDED", …); OnAdEventReceived applies its rules to them.
#include <functional>
#include <string>

#include "game/base/Singleton.h"

namespace vellomir {

class InterstitialAdsManager : public Singleton<InterstitialAdsManager> {
public:
    using Callback = std::function<void()>;

    void ShowInterstitial(Callback onComplete);
    void PlayRewardedVideo(Callback onReward, Callback onFailed);
    // One event text of the service; the first rule that applies decides.
    void OnAdEventReceived(const std::string& ev);

    bool isReward() const { return m_IsReward; }

private:
    static void Run(const Callback& callback) {
        if (callback) callback();
    }
    void Listen(bool isInterstitial);

    Callback m_onComplete;
    bool m_IsReward = false;
    Callback m_onReward;
    Callback m_onFailed;
};

}  // namespace vellomir
