/*
 * Starts an advertisement and turns the event texts it sends back into the caller's callbacks. The
 * callbacks are stored before Listen, because the service may answer within that very call.
 */
#include "game/services/InterstitialAdsManager.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "game/services/HouseAdService.h"

namespace vellomir {
namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

void InterstitialAdsManager::Listen(bool isInterstitial) {
    engine::Ref<InterstitialAdsManager> self(this);
    HouseAdService::Show(isInterstitial ? HouseAdService::Kind::Interstitial : HouseAdService::Kind::RewardedVideo,
                         [self](const std::string& ev) {
                             if (self) self->OnAdEventReceived(ev);
                         });
}

void InterstitialAdsManager::ShowInterstitial(Callback onComplete) {
    m_onComplete = std::move(onComplete);
    Listen(true);
}

void InterstitialAdsManager::PlayRewardedVideo(Callback onReward, Callback onFailed) {
    // Clears the approval of an earlier video, which would otherwise reward this one.
    m_IsReward = false;
    m_onReward = std::move(onReward);
    m_onFailed = std::move(onFailed);
    Listen(false);
}

void InterstitialAdsManager::OnAdEventReceived(const std::string& ev) {
    engine::Log::Debug(ev);
    if (Contains(ev, "DISPLAYEDINTER")) return;
    // The next interstitial is preloaded by our service itself; the completion follows.
    if (Contains(ev, "HIDDENINTER")) return Run(m_onComplete);
    if (Contains(ev, "LOADEDINTER")) return;
    if (ev == "LOADINTERFAILED") return Run(m_onComplete);
    if (Contains(ev, "REWARDAPPROVEDINFO")) {
        // "REWARDAPPROVEDINFO|amount|…": the amount is read and not used further.
        const std::size_t bar = ev.find('|');
        // strtol stops at the next bar: "REWARDAPPROVEDINFO|1|coins" reads as 1.
        if (bar != std::string::npos) (void)std::strtol(ev.c_str() + bar + 1, nullptr, 10);
        m_IsReward = true;
        return;
    }
    if (Contains(ev, "LOADEDREWARDED")) return;
    if (Contains(ev, "LOADREWARDEDFAILED")) return Run(m_onFailed);
    // The approval only sets the flag; the callback waits until the video closes. A video closed
    // early sends no approval, so it ends in m_onFailed.
    if (Contains(ev, "HIDDENREWARDED")) return Run(m_IsReward ? m_onReward : m_onFailed);
}

}  // namespace vellomir
