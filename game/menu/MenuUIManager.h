#pragma once
// MenuUIManager: owns the menu panels and forwards display calls to them: the end buttons shown after
// a run, and the tutorial's locks on them (after the first run only the shop leads on; then only
// retry; then everything). A lock never leaves the player without a button to go on with.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Singleton.h"

namespace vellomir {

class MenuUIManager : public Singleton<MenuUIManager> {
public:
    // Hides every panel.
    void Init() { ShowEndButtons(false); }
    void ShowEndButtons(bool isShow);
    void ShowShopUp(bool isEnable) { m_isShopUp = isEnable; }
    bool isShopUp() const { return m_isShopUp; }

    // --- The tutorial's locks ---
    // After the first run: every end button but the shop off.
    void OneGameEndStart();
    // Only retry usable (the shop's close button comes back).
    void SetRetStage();
    // Everything usable.
    void SetSecondEnd();
    // The shop forces the first damage purchase: its item and close buttons off.
    void SetShopStart();

    // --- Set in the scene ---
    engine::Ref<engine::GameObject> m_endButtonRoot;
    engine::Ref<engine::Button> m_endButton;   // retry
    engine::Ref<engine::Button> m_shopButton;  // the end buttons' shop, where the panel has one
    engine::Ref<engine::Button> m_shopCloseButton;

private:
    static void SetEndButton(const engine::Ref<engine::Button>& button, bool isEnable);

    bool m_isShopUp = false;
};

}  // namespace vellomir
