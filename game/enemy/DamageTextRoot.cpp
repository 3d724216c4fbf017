#include "game/enemy/DamageTextRoot.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/hud/StageUIManager.h"
#include "game/stage/StageManager.h"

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

glm::vec3 DamageTextPosition(engine::Transform& enemy, engine::Transform& root, glm::vec3 stagePoint) {
    auto* rect = root.gameObject().GetComponent<engine::RectTransform>();
    engine::Camera* stageCamera = StageManager::IsValid() ? StageManager::I()->cam() : nullptr;
    engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    if (!rect || !stageCamera || !canvas) return stagePoint;  // the stand-in lives in stage units
    engine::Transform* stage = enemy.parent();
    glm::vec3 world = stage ? stage->TransformPoint({stagePoint.x, stagePoint.y, 0.0f}) : glm::vec3(stagePoint.x, stagePoint.y, 0.0f);
    glm::vec2 screen(stageCamera->WorldToScreenPoint(world));
    glm::vec2 local(0.0f);
    if (!engine::ScreenPointToLocalPointInRectangle(*rect, screen, canvas->renderingCamera(), local)) return stagePoint;
    return {local, stagePoint.z};
}

}  // namespace vellomir
