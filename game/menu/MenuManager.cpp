#include "game/menu/MenuManager.h"

#include "game/menu/MenuUIManager.h"

namespace vellomir {

void MenuManager::Init() { MenuUIManager::I()->Init(); }

void MenuManager::SetupButton(Callback onPushEnd, Callback onPushShop, Callback onPushDress, Callback onPushSetting,
                              Callback onPushCollection, std::function<void(bool)> onPushSNS) {
    m_onPushEnd = std::move(onPushEnd);
    m_onPushShop = std::move(onPushShop);
    m_onPushDress = std::move(onPushDress);
    m_onPushSetting = std::move(onPushSetting);
    m_onPushCollection = std::move(onPushCollection);
    m_onPushSNS = std::move(onPushSNS);
}

}  // namespace vellomir
