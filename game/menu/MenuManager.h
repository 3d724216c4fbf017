#pragma once
// MenuManager: receives the end buttons' presses and the side panels' closes, and runs the callbacks
// the current scene registered (the stage's after a run, the title's each time its menu opens). The
// shop, dress, share, collection and settings panels are built for either scene (ShopPanelBuilder.h,
// DressPanelBuilder.h, SharePanelBuilder.h and CollectionPanelBuilder.h say how a scene's menu opens
// them); every press and every close runs the scene's callback.
#include <functional>

#include "game/base/Singleton.h"
#include "game/menu/MenuUIManager.h"

namespace vellomir {

class MenuManager : public Singleton<MenuManager> {
public:
    using Callback = std::function<void()>;
    using FlagCallback = std::function<void(bool)>;

    // What the scene does around the menus; any may be none.
    struct Callbacks {
        Callback onPushEnd;
        Callback onPushShop;
        Callback onShopClose;
        Callback onShopGold;   // the shop changed the gold
        Callback onShopWide;   // the wide item was bought
        Callback onShopLaser;  // the laser item was bought
        Callback onPushDress;
        Callback onDressSelect;
        Callback onDressClose;
        Callback onPushSetting;
        Callback onSettingClose;
        Callback onPushCollection;
        FlagCallback onPushSNS;  // with isSimple
        Callback onSNSLight;
        FlagCallback onSNSPlay;  // with isEnemyPlay
        Callback onSNSCamera;
        FlagCallback onSNSChange;  // with isSimple
        Callback onSNSClose;
    };

    // Hides every menu panel.
    void Init();
    // Stores the scene's callbacks; the shop's four go on to the shop (SetupShop), the settings panel's close runs onSettingClose (SetupSetting).
    void SetupButton(Callbacks callbacks);
    // The shop's callbacks: closing (the shop hides itself first), the gold changed, an item bought.
    void SetupShop(Callback onShopComplete, Callback onShopShowGold, Callback onShopItemWide, Callback onShopItemLaser);
    // The dress panel's rows from the save data; its close button saves, hides the panel and runs
    // onClose (none: the button does nothing), a pick runs onSelect.
    void SetupDress(Callback onClose, Callback onSelect);
    // The share screen's callbacks and whether the camera background is in use (for the shutter sound).
    void SetupSNS(Callback onSNSComplete, Callback onPushLight, FlagCallback onPushPlay, Callback onPushCamera,
                  FlagCallback onPushChange, bool isUseCamera);
    // Fills the collection panel and hands it the scene's close (the stage after each payout, the
    // title when its menu opens).
    void SetupCollection(Callback onClose);
    // The settings panel's close: it hides the panel, then runs onSettingComplete.
    void SetupSetting(Callback onSettingComplete);

    // --- The end buttons ---
    void OnPushEnd() { Run(m_callbacks.onPushEnd); }
    void OnPushShop();
    void OnPushDress();
    void OnPushSetting();
    void OnPushCollection();
    void OnPushShare();
    // The games service's leaderboard screen.
    void OnPushRanking();
    // The game's store page, to leave a review.
    void OnPushReview();

    // --- The panels' close buttons ---
    void ClosePanel(MenuUIManager::Panel panel);

    const Callbacks& callbacks() const { return m_callbacks; }

private:
    static void Run(const Callback& callback) {
        if (callback) callback();
    }
    void Open(MenuUIManager::Panel panel);

    Callbacks m_callbacks;
};

}  // namespace vellomir
