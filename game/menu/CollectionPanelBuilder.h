#pragma once
// The collection panel, built in code for any scene's menu canvas: a green plate over a dimmed
// screen with every ghost kind of the collection table (nine to a page, paged with two arrows),
// the player's best records and a close button. It starts hidden; MenuUIManager shows it.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/menu/UICollectionHelper.h"
#include "game/menu/UIPager.h"

namespace vellomir {

struct CollectionPanel {
    engine::GameObject& panel;  // the object shown and hidden (MenuUIManager's Collection panel)
    UICollectionHelper& helper;
    UIPager& pager;
};

// Builds the panel under root; its close button runs StageCollectionManager::OnPushClose.
CollectionPanel BuildCollectionPanel(engine::Transform& root);

}  // namespace vellomir
