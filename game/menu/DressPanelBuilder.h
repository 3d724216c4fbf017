#pragma once
// The dress panel, built in code, for any scene's menu: the row template "Prefabs/UI/DressItem" and
// the panel itself with its StageDressManager.
//
// A scene's menu opens it so (the stage's end buttons do; a title menu does the same):
//   BuildDressPanel(menuCanvas, menuUI);                   // once, with the scene's MenuUIManager
//   MenuManager::I()->SetupDress(onClose, onSelect);       // rows from the save, the scene's callbacks
//   MenuManager::I()->OnPushDress();                       // shows it (and runs the scene's dress callback)
// Its close button saves and runs onClose after hiding the panel; a pick runs onSelect.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/menu/MenuUIManager.h"

namespace vellomir {

// Registers the row template (once per program; again replaces it).
void RegisterDressItemTemplate();
// The panel under root, hidden, registered with menu as its dress panel; its StageDressManager on it.
engine::GameObject& BuildDressPanel(engine::Transform& root, MenuUIManager& menu);

}  // namespace vellomir
