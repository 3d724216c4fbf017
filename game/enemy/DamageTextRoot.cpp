#include "game/enemy/DamageTextRoot.h"

#include "engine/core/GameObject.h"
#include "game/hud/StageUIManager.h"

namespace vellomir {

namespace {
constexpr const char* STAND_IN_NAME = "DamageTextRoot";
}

engine::Transform& DamageTextRoot(engine::Transform& enemy) {
    if (StageUIManager::IsValid())
        if (engine::RectTransform* root = StageUIManager::I()->DamageTextRoot()) return root->transform();
    engine::Transform* parent = enemy.parent();
    if (parent)
        if (engine::Transform* standIn = parent->Find(STAND_IN_NAME)) return *standIn;
    engine::Transform& standIn = engine::GameObject::Create(STAND_IN_NAME, parent).transform();
    standIn.SetAsFirstSibling();  // found first by the next ghost
    return standIn;
}

}  // namespace vellomir
