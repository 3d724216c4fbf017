#pragma once
// MenuManager: receives the end buttons' presses and runs the callbacks the current scene registered.
// For now the stage's result menu offers the end button only; the shop, dress, settings, collection,
// sharing, ranking and review panels come with the menus.
#include <functional>

#include "game/base/Singleton.h"

namespace vellomir {

class MenuManager : public Singleton<MenuManager> {
public:
    using Callback = std::function<void()>;

    // Hides every menu panel.
    void Init();
    // Stores the scene's six callbacks (each may be none).
    void SetupButton(Callback onPushEnd, Callback onPushShop, Callback onPushDress, Callback onPushSetting,
                     Callback onPushCollection, std::function<void(bool)> onPushSNS);

    // The end button: the stage returns to its start.
    void OnPushEnd() { Run(m_onPushEnd); }

private:
    static void Run(const Callback& callback) {
        if (callback) callback();
    }

    Callback m_onPushEnd;
    Callback m_onPushShop;
    Callback m_onPushDress;
    Callback m_onPushSetting;
    Callback m_onPushCollection;
    std::function<void(bool)> m_onPushSNS;
};

}  // namespace vellomir
