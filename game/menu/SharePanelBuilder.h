#pragma once
// The share screen, built in code: its view (UISNSHelper) and controller (StageSNSManager), the
// screenshot service (SNSCoopManager) on the menu's root, and the local share sheet on a canvas of
// its own above the menus. Returns the panel's object (hidden by the menu's Init).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/menu/MenuUIManager.h"

namespace vellomir {

engine::GameObject& BuildSharePanel(engine::Transform& menuRoot, MenuUIManager& menu);

}  // namespace vellomir
