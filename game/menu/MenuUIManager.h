#pragma once
// MenuUIManager: owns the menu panels and forwards display calls to them. For now there is one
// panel, the end buttons, holding the end (retry) button; the shop badge is kept as a flag.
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

    // --- Set in the scene ---
    engine::Ref<engine::GameObject> m_endButtonRoot;
    engine::Ref<engine::Button> m_endButton;

private:
    bool m_isShopUp = false;
};

}  // namespace vellomir
