#pragma once
// BannerAdsManager: the bottom banner while the results are shown. At most one banner is held;
// requesting again while one is held keeps it.
#include "game/base/Singleton.h"
#include "game/services/HouseAdService.h"

namespace vellomir {

class BannerAdsManager : public Singleton<BannerAdsManager> {
public:
    void RequestBanner() {
        if (m_bannerView) return;
        m_bannerView = true;
        HouseAdService::ShowBanner(true);
    }
    void CloseBanner() {
        if (!m_bannerView) return;
        m_bannerView = false;
        HouseAdService::ShowBanner(false);
    }
    bool isBannerShown() const { return m_bannerView; }

    const char* m_androidBanner = "house-banner";  // configuration of the service (ours needs none)
    const char* m_iOSBanner = "house-banner";

protected:
    void OnDestroy() override { CloseBanner(); }

private:
    bool m_bannerView = false;
};

}  // namespace vellomir
