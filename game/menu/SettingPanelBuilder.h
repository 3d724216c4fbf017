#pragma once
// The settings panel and the language chooser, built in code for the menu canvas of either scene.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace vellomir {

class MenuUIManager;
class StageSettingManager;

// The settings panel (hidden), its display set as the menu's settings helper.
engine::GameObject& BuildSettingPanel(engine::Transform& root, MenuUIManager& menu);
// The language chooser (hidden), set as the settings manager's chooser.
engine::GameObject& BuildLanguageChooser(engine::Transform& root, StageSettingManager& setting);

}  // namespace vellomir
