#pragma once
// ReviewManager: sends the player to the game's page in the store. The store ids are configuration
// ("StoreIdIOS", "StoreIdAndroid" in Config/Game). The desktop has no store application, so the
// page opens in the browser, at the web address of the same store page.
#include <string>

#include "game/base/Singleton.h"

namespace vellomir {

class ReviewManager : public Singleton<ReviewManager> {
public:
    static constexpr const char* STORE_PAGE = "https://play.google.com/store/apps/details?id=";

    void Initialize() override;
    // Opens the store page (the review button of the menu).
    void Open();
    // The close callback of the stage-10 lesson: nothing to do here.
    void OpenStage10() {}
    // The address Open opens.
    std::string StoreUrl() const { return STORE_PAGE + m_androidId; }

    // --- Configuration ---
    std::string m_iOSId;
    std::string m_androidId;
};

}  // namespace vellomir
