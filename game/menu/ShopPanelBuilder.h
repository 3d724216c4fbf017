#pragma once
// The shop panel, built in code for whichever scene shows a menu (the stage after a run, the title's
// menu): a dimmed backdrop, the pink card with the player's gold, one button per upgrade (its picture,
// level, next price and refusal message) and the close button. It puts StageShopManager on menuRoot
// beside the MenuManager, and registers the panel with menu (its shop helper and its Shop panel),
// hidden. A scene then opens it with MenuManager::OnPushShop and says what closing does with
// MenuManager::SetupShop.
#include "engine/core/Transform.h"
#include "game/menu/MenuUIManager.h"
#include "game/menu/UIShopHelper.h"

namespace vellomir {

UIShopHelper& BuildShopPanel(engine::Transform& menuRoot, MenuUIManager& menu);

}  // namespace vellomir
