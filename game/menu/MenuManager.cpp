/*
 * Connects the menu's buttons with the panels' managers and the scene's callbacks. The Setup
 * methods come first and pass the callbacks on, some of them wrapped so that the panel hides
 * before the scene hears of it. A press that opens a panel then shows it and runs the scene's
 * callback after it; ClosePanel hides a panel and leaves the rest to its manager or callback.
 * Several steps check whether a manager exists, so a scene can do without that panel. A later
 * SetupButton, SetupShop or SetupSetting replaces what an earlier one stored in m_callbacks.
 */
#include "game/menu/MenuManager.h"

#include "game/menu/StageCollectionManager.h"
#include "game/menu/StageDressManager.h"
#include "game/menu/StageSNSManager.h"
#include "game/menu/StageSettingManager.h"
#include "game/menu/StageShopManager.h"
#include "game/save/SaveDataManager.h"
#include "game/services/GSCManager.h"
#include "game/services/ReviewManager.h"

namespace vellomir {

void MenuManager::Init() { MenuUIManager::I()->Init(); }

void MenuManager::SetupButton(Callbacks callbacks) {
    m_callbacks = std::move(callbacks);
    // Both Setup methods take their callbacks by value, so passing members that they then
    // overwrite hands them copies.
    SetupSetting(m_callbacks.onSettingClose);
    SetupShop(m_callbacks.onShopClose, m_callbacks.onShopGold, m_callbacks.onShopWide, m_callbacks.onShopLaser);
}

void MenuManager::SetupSetting(Callback onSettingComplete) {
    m_callbacks.onSettingClose = std::move(onSettingComplete);
    if (!StageSettingManager::IsValid()) return;
    // Closing goes through ClosePanel, which looks up m_callbacks.onSettingClose at the press and
    // so runs the one stored last.
    StageSettingManager::I()->Setup([] {
        if (MenuManager::IsValid()) MenuManager::I()->ClosePanel(MenuUIManager::Panel::Setting);
    });
}

void MenuManager::SetupShop(Callback onShopComplete, Callback onShopShowGold, Callback onShopItemWide,
                            Callback onShopItemLaser) {
    // Copied, because the same functions move on to the shop below.
    m_callbacks.onShopClose = onShopComplete;
    m_callbacks.onShopGold = onShopShowGold;
    m_callbacks.onShopWide = onShopItemWide;
    m_callbacks.onShopLaser = onShopItemLaser;
    if (!StageShopManager::IsValid()) return;
    // Stays empty without onShopComplete, and the shop is then handed an empty close handler.
    Callback onClose;
    if (onShopComplete)
        onClose = [onShopComplete] {
            MenuUIManager::I()->ShowShopMenu(false);
            onShopComplete();
        };
    StageShopManager::I()->Setup(std::move(onClose), std::move(onShopShowGold), std::move(onShopItemWide),
                                 std::move(onShopItemLaser));
}

void MenuManager::Open(MenuUIManager::Panel panel) {
    MenuUIManager::I()->ShowEndButtons(false);
    MenuUIManager::I()->ShowPanel(panel, true);
}

void MenuManager::OnPushShop() {
    MenuUIManager::I()->ShowShopMenu(true);
    MenuUIManager::I()->ShowEndButtons(false);
    Run(m_callbacks.onPushShop);
}

void MenuManager::OnPushDress() {
    Open(MenuUIManager::Panel::Dress);
    Run(m_callbacks.onPushDress);
}

// onClose goes to the dress manager and not into m_callbacks; the onDressClose stored there runs
// only in ClosePanel, when no dress manager exists.
void MenuManager::SetupDress(Callback onClose, Callback onSelect) {
    Callback close;
    if (onClose)
        close = [onClose = std::move(onClose)] {
            MenuUIManager::I()->ShowDrassMenu(false);
            onClose();
        };
    StageDressManager::I()->Setup(std::move(close), std::move(onSelect));
}

void MenuManager::OnPushSetting() {
    MenuUIManager::I()->ShowSettingTitleDialog(false);
    Open(MenuUIManager::Panel::Setting);
    Run(m_callbacks.onPushSetting);
}

void MenuManager::SetupCollection(Callback onClose) {
    if (StageCollectionManager::IsValid()) StageCollectionManager::I()->Setup(std::move(onClose));
}

void MenuManager::OnPushCollection() {
    // Written again as it opens, so a language chosen since the result reads in the panel too.
    if (StageCollectionManager::IsValid()) StageCollectionManager::I()->Fill();
    Open(MenuUIManager::Panel::Collection);
    Run(m_callbacks.onPushCollection);
}

void MenuManager::SetupSNS(Callback onSNSComplete, Callback onPushLight, FlagCallback onPushPlay, Callback onPushCamera,
                           FlagCallback onPushChange, bool isUseCamera) {
    if (!StageSNSManager::IsValid()) return;  // a scene without a share screen
    StageSNSManager::I()->Setup(std::move(onSNSComplete), std::move(onPushLight), std::move(onPushPlay), std::move(onPushCamera),
                                std::move(onPushChange), isUseCamera);
}

void MenuManager::OnPushShare() {
    Open(MenuUIManager::Panel::Share);
    MenuUIManager& menu = *MenuUIManager::I();
    menu.ShowMainRoot(true);
    SaveDataManager& save = *SaveDataManager::I();
    menu.SetupSNSSimple(save.maxEnemyCount(), save.maxCombo(), save.maxBonusNum(), save.maxScore(), save.lightDamageLevel(),
                        save.laserSizeLevel(), save.lightSizeLevel());
    // Without a share screen the callback is told simple mode.
    const bool isSimple = StageSNSManager::IsValid() ? StageSNSManager::I()->IsSimpleMode() : true;
    // Run takes callbacks without arguments, so this one is checked here.
    if (m_callbacks.onPushSNS) m_callbacks.onPushSNS(isSimple);
}

void MenuManager::OnPushRanking() { GSCManager::I()->ShowLeaderBoard(); }

void MenuManager::OnPushReview() { ReviewManager::I()->Open(); }

// Hides the panel first, then finishes by kind. Dress, collection and share hand over to their
// manager where it exists; shop and settings run the stored callback directly.
void MenuManager::ClosePanel(MenuUIManager::Panel panel) {
    MenuUIManager::I()->ShowPanel(panel, false);
    switch (panel) {
        case MenuUIManager::Panel::Shop: Run(m_callbacks.onShopClose); break;
        case MenuUIManager::Panel::Dress:
            // The dress panel saves on its way out; a menu built without it only closes.
            if (StageDressManager::IsValid()) StageDressManager::I()->OnPushShopClose();
            else Run(m_callbacks.onDressClose);
            break;
        case MenuUIManager::Panel::Setting: Run(m_callbacks.onSettingClose); break;
        case MenuUIManager::Panel::Collection:
            if (StageCollectionManager::IsValid()) StageCollectionManager::I()->OnPushClose();
            break;
        case MenuUIManager::Panel::Share:
            if (StageSNSManager::IsValid()) {
                StageSNSManager::I()->OnPushBack();
            } else {
                // Open hid the end buttons; with no share manager to take over the way back, they
                // return here, before the scene's callback runs.
                MenuUIManager::I()->ShowEndButtons(true);
                Run(m_callbacks.onSNSClose);
            }
            break;
    }
}

}  // namespace vellomir
