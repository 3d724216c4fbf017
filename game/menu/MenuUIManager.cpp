#include "game/menu/MenuUIManager.h"

namespace vellomir {

void MenuUIManager::ShowEndButtons(bool isShow) {
    if (engine::GameObject* root = m_endButtonRoot.Get()) root->SetActive(isShow);
}

}  // namespace vellomir
