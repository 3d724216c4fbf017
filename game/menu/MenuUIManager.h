#pragma once
// MenuUIManager: owns the menu panels and forwards display calls to them: the end-button row shown
// after a run (UIEndButtonHelper), the side panels (the shop's UIShopHelper among them), and the
// tutorial's locks on the end buttons and the shop (after the first run only the shop leads on, where
// only damage can be bought until the lesson's level; then only retry; then everything). A lock never
// leaves the player without a button to go on with: without a shop to lead the lesson on, retry stays
// usable.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Singleton.h"
#include "game/menu/UICollectionHelper.h"
#include "game/menu/UIDressHelper.h"
#include "game/menu/UIEndButtonHelper.h"
#include "game/menu/UISNSHelper.h"
#include "game/menu/UISettingHelper.h"
#include "game/menu/UIShopHelper.h"
#include "game/services/Production.h"

namespace vellomir {

class MenuUIManager : public Singleton<MenuUIManager> {
public:
    enum class Panel { Shop, Dress, Setting, Collection, Share };
    static constexpr int PANEL_COUNT = 5;

    // Hides every panel.
    void Init();
    // The end-button row; showing it runs its Setup.
    void ShowEndButtons(bool isShow);
    void ShowPanel(Panel panel, bool isShow);
    bool IsPanelShown(Panel panel) const;
    void ShowShopUp(bool isEnable);
    bool isShopUp() const { return m_isShopUp; }

    // --- The shop ---
    // Shows or hides the shop; showing fills it with the saved gold and StageShopManager::ShowShop.
    void ShowShopMenu(bool isShow);
    void SetGold(std::int64_t gold);
    // The upgrade's saved level with gold, the next price.
    void UpdateDamageShop(int gold, bool isAnim) { UpdateShop(UIShopHelper::ButtonType::Damage, gold, isAnim); }
    void UpdateWideShop(int gold, bool isAnim) { UpdateShop(UIShopHelper::ButtonType::Light, gold, isAnim); }
    void UpdateLaserShop(int gold, bool isAnim) { UpdateShop(UIShopHelper::ButtonType::Laser, gold, isAnim); }
    void ShowShopShort(UIShopHelper::ButtonType type, bool isMax);
    void HideShopShort(UIShopHelper::ButtonType type);

    // --- The dress panel ---
    void ShowDrassMenu(bool isShow) { ShowPanel(Panel::Dress, isShow); }
    // The star count the panel shows.
    void SetDress(int star);
    void SetDressSelect(int selectId);
    void SetupDress(int itemNum, int offset, int selectId, std::span<const int> itemOpens, std::span<const int> openStarNum,
                    int limitedType, const UIDressItem::PushHandler& onPushItem);

    // --- The collection ---
    void ShowCollection(bool isShow) { ShowPanel(Panel::Collection, isShow); }
    // Forwards to the collection panel.
    void SetupCollect(const std::vector<Production::CollectData>& collectDatas, std::span<const std::int64_t> enemyDeathNums,
                      int score, int kill, int combo, int bonus);

    // --- The settings panel ---
    void ShowSettingMenu(bool isShow) { ShowPanel(Panel::Setting, isShow); }
    void UpdateSettingBgm(bool isOn);
    void UpdateSettingSe(bool isOn);
    void ShowSettingTitleDialog(bool isEnable);

    // --- The tutorial's locks ---
    // After the first run: every end button but the shop off.
    void OneGameEndStart();
    // Only retry usable (the shop's close button comes back).
    void SetRetStage();
    // Everything usable (the shop's wide light and laser too).
    void SetSecondEnd();
    // The shop forces the first damage purchase: its wide light, laser and close buttons off.
    void SetShopStart();

    // --- The share panel (forwarded to its view) ---
    void ShowSNSUI(bool isShow) { ShowPanel(Panel::Share, isShow); }
    void ShowSNSPlayAndStop(bool isPlay);
    void ShowSNSCamera(bool isCamera, bool isChange);
    void ShowSNSNoCamera(bool isShow);
    void ShowMainRoot(bool isShow);
    void ShowSNSPicture(bool isShow, std::shared_ptr<engine::Texture> tex);
    void SetupSNSSimple(int enemy, int combo, int bonus, int score, int damage, int laser, int wide);
    void SetSNSTime(std::chrono::system_clock::time_point time);
    void ShowSNSChangeButton(bool isShow);
    // The share panel changes mode, then shows its main group.
    void ChangeSNSMode();

    // --- Set in the scene ---
    engine::Ref<UIEndButtonHelper> m_endButtonHelper;
    engine::Ref<UIShopHelper> m_shopHelper;
    engine::Ref<UIDressHelper> m_dressHelper;
    engine::Ref<UICollectionHelper> m_colectionHelper;
    engine::Ref<UISettingHelper> m_settingHelper;
    std::array<engine::Ref<engine::GameObject>, PANEL_COUNT> m_panels;
    engine::Ref<UISNSHelper> m_snsHelper;

private:
    void UpdateShop(UIShopHelper::ButtonType type, int gold, bool isAnim);

    bool m_isShopUp = false;
};

}  // namespace vellomir
