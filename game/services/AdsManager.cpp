/*
 * Passes requests on to HouseAdService and keeps the caller's callbacks until the outcome arrives,
 * when HandleShowResult takes them out and runs the fitting one.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Log.h"

namespace vellomir {

void AdsManager::ShowAd() {
    if (HouseAdService::IsReady("video")) HouseAdService::ShowPlacement("video", [](HouseAdService::Outcome) {});
}

void AdsManager::ShowRewardedAd(Callback onReward, Callback onFailed, const std::string& name) {
    if (!HouseAdService::IsReady(name)) {
        engine::Log::Debug("ADS ERROR!!!!!!");
        if (onFailed) onFailed();
        return;
    }
    // Stored before the placement is shown, so they are in place however soon the result comes.
    m_onReward = std::move(onReward);
    m_onFailed = std::move(onFailed);
    // A result that arrives after this manager is gone is dropped.
    engine::Ref<AdsManager> self(this);
    HouseAdService::ShowPlacement(name, [self](HouseAdService::Outcome result) {
        if (self) self->HandleShowResult(result);
    });
}

void AdsManager::HandleShowResult(HouseAdService::Outcome result) {
    // Cleared before the call: a callback may ask for the next placement.
    Callback onReward = std::move(m_onReward);
    Callback onFailed = std::move(m_onFailed);
    // A moved-from std::function has no defined content, so both are emptied explicitly.
    m_onReward = nullptr;
    m_onFailed = nullptr;
    const Callback& call = result == HouseAdService::Outcome::Failed ? onFailed : onReward;
    if (call) call();
}

}  // namespace vellomir
