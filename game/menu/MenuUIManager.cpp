#include "game/menu/MenuUIManager.h"

namespace vellomir {

void MenuUIManager::ShowEndButtons(bool isShow) {
    if (engine::GameObject* root = m_endButtonRoot.Get()) root->SetActive(isShow);
}

void MenuUIManager::SetEndButton(const engine::Ref<engine::Button>& button, bool isEnable) {
    if (engine::Button* found = button.Get()) found->SetEnabled(isEnable);
}

void MenuUIManager::OneGameEndStart() {
    // Retry goes only when the shop is there to lead the player on.
    if (m_shopButton) SetEndButton(m_endButton, false);
}

void MenuUIManager::SetRetStage() {
    SetEndButton(m_shopCloseButton, true);
    SetEndButton(m_endButton, true);
    SetEndButton(m_shopButton, false);
}

void MenuUIManager::SetSecondEnd() {
    SetEndButton(m_endButton, true);
    SetEndButton(m_shopButton, true);
}

void MenuUIManager::SetShopStart() { SetEndButton(m_shopCloseButton, false); }

}  // namespace vellomir
