/*
 * Picks the parent for a ghost's hit-point number and builds the map that places the number under
 * it. The map projects three stage points through the camera onto the root's rectangle, and later
 * points are then worked out by arithmetic alone. If anything the projection needs is lacking,
 * points pass through unchanged.
 */
#include "game/enemy/DamageTextRoot.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/hud/StageUIManager.h"
#include "game/run/RunReports.h"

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

namespace {

bool Project(engine::Transform* stage, const engine::RectTransform& rect, const engine::Camera& camera,
             const engine::Canvas& canvas, glm::vec2 stagePoint, glm::vec2& hudPoint) {
    glm::vec3 world = stage ? stage->TransformPoint({stagePoint, 0.0f}) : glm::vec3(stagePoint, 0.0f);
    glm::vec2 screen(camera.WorldToScreenPoint(world));
    return engine::ScreenPointToLocalPointInRectangle(rect, screen, canvas.renderingCamera(), hudPoint);
}

}  // namespace

StageToHud StageToHud::For(engine::Transform& root, engine::Transform* stage) {
    StageToHud map;
    map.m_root = &root;
    map.m_stage = stage;
    map.m_isMade = true;
    auto* rect = root.gameObject().GetComponent<engine::RectTransform>();
    engine::Camera* camera = RunReports::IsValid() ? RunReports::I()->run().cam() : nullptr;
    engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    glm::vec2 o, x, y;
    // The tests run left to right, so o, x and y are read only after all three projections have
    // succeeded.
    if (!rect || !camera || !canvas || !Project(stage, *rect, *camera, *canvas, {0, 0}, o) ||
        !Project(stage, *rect, *camera, *canvas, {1, 0}, x) || !Project(stage, *rect, *camera, *canvas, {0, 1}, y))
        return map;
    map.m_isProjected = true;
    map.m_origin = o;
    // With o = (100, 50) and x = (140, 50), one stage unit is (40, 0), so stage point (2, 0) lands
    // at (180, 50).
    map.m_alongX = x - o;
    map.m_alongY = y - o;
    return map;
}

glm::vec3 StageToHud::operator()(glm::vec3 stagePoint) const {
    if (!m_isProjected) return stagePoint;
    return {m_origin + m_alongX * stagePoint.x + m_alongY * stagePoint.y, stagePoint.z};
}

}  // namespace vellomir
