#pragma once
// StageShopManager: the shop's rules. Gold buys three upgrades: the light's damage, the wide light and
// the laser (the first level of an item unlocks it, every further level makes it last longer), each
// priced by the Store table for its next level and capped at ITEM_MAX_LEVEL. A press the player
// cannot pay, or at the cap, is refused with the miss sound and a one-second message; a purchase
// changes the gold and the level together and saves them in the same write, so no stop of the
// process can keep one without the other. The scene that shows the shop says, through Setup, what
// happens around it (closing, the gold display, the HUD's item buttons).
#include <functional>

#include "game/base/Singleton.h"
#include "game/menu/UIShopHelper.h"

namespace vellomir {

class StageShopManager : public Singleton<StageShopManager> {
public:
    using Callback = std::function<void()>;
    using ButtonType = UIShopHelper::ButtonType;

    // The scene's callbacks, each may be none: onClose when the shop is closed, onShowGold after every
    // purchase, onItemWide / onItemLaser after every wide-light / laser purchase.
    void Setup(Callback onClose, Callback onShowGold, Callback onItemWide, Callback onItemLaser);
    // Fills the three buttons (levels and next prices) and hides their messages; each time the panel shows.
    void ShowShop();
    // Whether the next damage level is affordable now (the shop end button's badge).
    bool IsDamageUp() const;

    // --- The panel's buttons ---
    void OnPushShopDamageUp() { Buy(ButtonType::Damage); }
    void OnPushShopWideUp() { Buy(ButtonType::Light); }
    void OnPushShopLaserUp() { Buy(ButtonType::Laser); }
    // Saves (with the online save) and runs the close callback; without one it does nothing.
    void OnPushShopClose();

    // The saved level of an upgrade, and the gold price of reaching level (Store table, formula above it).
    static int& Level(ButtonType type);
    static int Price(ButtonType type, int level);

private:
    // A press on an upgrade's button: refused, or bought, saved and told.
    void Buy(ButtonType type);
    static void UpdateShop(ButtonType type, bool isAnim);
    void TellPurchase(ButtonType type, int level) const;

    Callback m_onClose;
    Callback m_onShowGold;
    Callback m_onItemWide;
    Callback m_onItemLaser;
};

}  // namespace vellomir
