/*
 * Passes menu display calls on to the views behind them and keeps almost no state of its own, just
 * the shop-up flag. The view references are filled in from outside and may be empty, so each
 * forwarder looks its view up at call time and does nothing when it is missing. The tutorial's
 * locks build on one another: OneGameEndStart and SetShopStart take buttons away, SetRetStage
 * gives back the shop's close button, and SetSecondEnd gives back the remaining upgrades.
 */
#include "game/menu/MenuUIManager.h"

#include "game/menu/StageShopManager.h"
#include "game/save/SaveDataManager.h"

namespace vellomir {

void MenuUIManager::Init() {
    ShowEndButtons(false);
    for (int i = 0; i < PANEL_COUNT; ++i) ShowPanel(static_cast<Panel>(i), false);
}

void MenuUIManager::ShowEndButtons(bool isShow) {
    UIEndButtonHelper* row = m_endButtonHelper.Get();
    if (!row) return;
    // The row is made active first, so Setup works on a live object, and it runs again on each
    // showing rather than just the first.
    row->gameObject().SetActive(isShow);
    if (isShow) row->Setup();
}

// The panel's enum value is its index in m_panels, so the enum's order, PANEL_COUNT and the order
// in which the array is filled have to change together.
void MenuUIManager::ShowPanel(Panel panel, bool isShow) {
    if (engine::GameObject* found = m_panels[static_cast<int>(panel)].Get()) found->SetActive(isShow);
}

// Reads the panel's own active flag, not that of its parents. A panel that was not set counts as
// hidden.
bool MenuUIManager::IsPanelShown(Panel panel) const {
    const engine::GameObject* found = m_panels[static_cast<int>(panel)].Get();
    return found && found->activeSelf();
}

void MenuUIManager::SetupCollect(const std::vector<Production::CollectData>& collectDatas,
                                 std::span<const std::int64_t> enemyDeathNums, int score, int kill, int combo, int bonus) {
    if (UICollectionHelper* panel = m_colectionHelper.Get()) panel->SetupCollect(collectDatas, enemyDeathNums, score, kill, combo, bonus);
}

void MenuUIManager::ShowShopUp(bool isEnable) {
    // The flag is stored even without a row, so isShopUp answers the same whether or not there is
    // anything to display.
    m_isShopUp = isEnable;
    if (UIEndButtonHelper* row = m_endButtonHelper.Get()) row->ShowShopUp(isEnable);
}

void MenuUIManager::SetDress(int star) {
    if (UIDressHelper* panel = m_dressHelper.Get()) panel->SetDress(star);
}

void MenuUIManager::SetDressSelect(int selectId) {
    if (UIDressHelper* panel = m_dressHelper.Get()) panel->SetSelect(selectId);
}

void MenuUIManager::SetupDress(int itemNum, int offset, int selectId, std::span<const int> itemOpens,
                               std::span<const int> openStarNum, int limitedType, const UIDressItem::PushHandler& onPushItem) {
    if (UIDressHelper* panel = m_dressHelper.Get())
        panel->Setup(itemNum, offset, selectId, itemOpens, openStarNum, limitedType, onPushItem);
}

void MenuUIManager::UpdateSettingBgm(bool isOn) {
    if (UISettingHelper* panel = m_settingHelper.Get()) panel->UpdateButtonText(UISettingHelper::ButtonType::Bgm, isOn);
}

void MenuUIManager::UpdateSettingSe(bool isOn) {
    if (UISettingHelper* panel = m_settingHelper.Get()) panel->UpdateButtonText(UISettingHelper::ButtonType::Se, isOn);
}

void MenuUIManager::ShowSettingTitleDialog(bool isEnable) {
    if (UISettingHelper* panel = m_settingHelper.Get()) panel->ShowTitleDialog(isEnable);
}

void MenuUIManager::OneGameEndStart() {
    UIEndButtonHelper* row = m_endButtonHelper.Get();
    if (!row) return;
    // This has to follow the row's own OneGameEndStart, which turns retry off; in the other order
    // the lock would win and leave no button to go on with.
    row->OneGameEndStart();
    // Retry goes only when a shop is there to lead the player on to the next lesson.
    if (!m_shopHelper) UIEndButtonHelper::SetEndButton(row->m_retryButton.Get(), true);
}

void MenuUIManager::SetRetStage() {
    // Gives back the close button that SetShopStart took. The light and laser upgrades stay locked
    // until SetSecondEnd.
    if (UIShopHelper* shop = m_shopHelper.Get()) shop->EnableClose(true);
    if (UIEndButtonHelper* row = m_endButtonHelper.Get()) row->SetRetStage();
}

void MenuUIManager::SetSecondEnd() {
    if (UIEndButtonHelper* row = m_endButtonHelper.Get()) row->SetSecondEnd();
    if (UIShopHelper* shop = m_shopHelper.Get()) {
        // Undoes the two upgrade locks of SetShopStart. The close button is not touched here, as
        // SetRetStage has already returned it.
        shop->EnableButton(UIShopHelper::ButtonType::Light, true);
        shop->EnableButton(UIShopHelper::ButtonType::Laser, true);
    }
}

void MenuUIManager::ShowSNSPlayAndStop(bool isPlay) {
    if (UISNSHelper* view = m_snsHelper.Get()) view->SetPlayAndStop(isPlay);
}

void MenuUIManager::ShowSNSCamera(bool isCamera, bool isChange) {
    if (UISNSHelper* view = m_snsHelper.Get()) view->SetCamra(isCamera, isChange);
}

void MenuUIManager::ShowSNSNoCamera(bool isShow) {
    if (UISNSHelper* view = m_snsHelper.Get()) view->ShowNoCamera(isShow);
}

void MenuUIManager::ShowMainRoot(bool isShow) {
    if (UISNSHelper* view = m_snsHelper.Get()) view->ShowMainRoot(isShow);
}

void MenuUIManager::ShowSNSPicture(bool isShow, std::shared_ptr<engine::Texture> tex) {
    // The texture arrives by value and is moved on, so this manager keeps no share in it after the
    // call.
    if (UISNSHelper* view = m_snsHelper.Get()) view->ShowConfirm(isShow, std::move(tex));
}

void MenuUIManager::SetupSNSSimple(int enemy, int combo, int bonus, int score, int damage, int laser, int wide) {
    if (UISNSHelper* view = m_snsHelper.Get()) view->SetupSimple(enemy, combo, bonus, score, damage, laser, wide);
}

void MenuUIManager::SetSNSTime(std::chrono::system_clock::time_point time) {
    if (UISNSHelper* view = m_snsHelper.Get()) view->SetTime(time);
}

void MenuUIManager::ShowSNSChangeButton(bool isShow) {
    if (UISNSHelper* view = m_snsHelper.Get()) view->ShowChangeButton(isShow);
}

void MenuUIManager::ChangeSNSMode() {
    UISNSHelper* view = m_snsHelper.Get();
    if (!view) return;
    view->ChangeMode();
    // The main group is shown after the mode change, so it is visible in the new mode even if it
    // was hidden before.
    view->ShowMainRoot(true);
}

void MenuUIManager::SetShopStart() {
    UIShopHelper* shop = m_shopHelper.Get();
    if (!shop) return;
    // The damage button is left alone, which makes it the one upgrade the player can still buy.
    shop->EnableButton(UIShopHelper::ButtonType::Light, false);
    shop->EnableButton(UIShopHelper::ButtonType::Laser, false);
    shop->EnableClose(false);
}

void MenuUIManager::ShowShopMenu(bool isShow) {
    ShowPanel(Panel::Shop, isShow);
    // Hiding stops here; the gold and the shop's contents are refreshed just on showing, after the
    // panel has become active.
    if (!isShow) return;
    SetGold(SaveDataManager::I()->gold());
    if (StageShopManager::IsValid()) StageShopManager::I()->ShowShop();
}

void MenuUIManager::SetGold(std::int64_t gold) {
    if (UIShopHelper* shop = m_shopHelper.Get()) shop->SetGold(gold);
}

void MenuUIManager::UpdateShop(UIShopHelper::ButtonType type, int gold, bool isAnim) {
    // The level is looked up at the moment of the call, so a purchase must be recorded before its
    // button is updated, or the old level would appear beside the new price.
    if (UIShopHelper* shop = m_shopHelper.Get())
        shop->UpdateButtonText(type, StageShopManager::Level(type), gold, isAnim);
}

void MenuUIManager::ShowShopShort(UIShopHelper::ButtonType type, bool isMax) {
    if (UIShopHelper* shop = m_shopHelper.Get()) shop->ShowShort(type, isMax);
}

void MenuUIManager::HideShopShort(UIShopHelper::ButtonType type) {
    if (UIShopHelper* shop = m_shopHelper.Get()) shop->HideShort(type);
}

}  // namespace vellomir
