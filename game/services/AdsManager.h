#pragma once
// AdsManager: the video placements of the first advertising service, with a result callback. A
// finished or skipped placement is a reward; a placement that is not ready fails at once.
#include <functional>
#include <string>

#include "game/base/Singleton.h"
#include "game/services/HouseAdService.h"

namespace vellomir {

class AdsManager : public Singleton<AdsManager> {
public:
    using Callback = std::function<void()>;

    // Shows the service's default placement when it is ready; no result is reported.
    void ShowAd();
    // Shows the placement called name; exactly one of the callbacks (when given) hears how it went.
    void ShowRewardedAd(Callback onReward, Callback onFailed, const std::string& name);
    void HandleShowResult(HouseAdService::Outcome result);

    std::string m_androidGameId = "house";  // configuration of the service (ours needs none)
    std::string m_iOSGameId = "house";

private:
    Callback m_onReward;
    Callback m_onFailed;
};

}  // namespace vellomir
