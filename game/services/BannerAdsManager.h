#pragma once
// BannerAdsManager: the bottom banner advertisement. There is no advertising service on the desktop
// yet, so no banner is ever held: requesting and closing do nothing.
#include "game/base/Singleton.h"

namespace vellomir {

class BannerAdsManager : public Singleton<BannerAdsManager> {
public:
    void RequestBanner() {}
    void CloseBanner() {}
};

}  // namespace vellomir
