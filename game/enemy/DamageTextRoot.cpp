#include "game/enemy/DamageTextRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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

// The HUD point of a stage point. The stage camera looks straight at the stage plane, so the map is
// affine: three projected points give it, once a frame for all the numbers.
struct StageToHud {
    std::uint64_t frame = 0;
    engine::Ref<engine::Transform> root, stage;
    glm::vec2 origin{0.0f}, alongX{0.0f}, alongY{0.0f};
};

// Takes a point from stage units through world and screen to the rectangle's local units. False
// means that no HUD point was found.
bool Project(engine::Transform* stage, const engine::RectTransform& rect, const engine::Camera& camera,
             const engine::Canvas& canvas, glm::vec2 stagePoint, glm::vec2& hudPoint) {
    glm::vec3 world = stage ? stage->TransformPoint({stagePoint, 0.0f}) : glm::vec3(stagePoint, 0.0f);
    glm::vec2 screen(camera.WorldToScreenPoint(world));
    return engine::ScreenPointToLocalPointInRectangle(rect, screen, canvas.renderingCamera(), hudPoint);
}

}  // namespace

glm::vec3 DamageTextPosition(engine::Transform& enemy, engine::Transform& root, glm::vec3 stagePoint) {
    static StageToHud s_map;
    engine::Transform* stage = enemy.parent();
    // A new frame, another root or another stage makes the map stale. A failed projection is not
    // stored, so the next call tries again.
    if (s_map.frame != engine::Time::frameSerial() || s_map.root.Get() != &root || s_map.stage.Get() != stage) {
        auto* rect = root.gameObject().GetComponent<engine::RectTransform>();
        engine::Camera* camera = RunReports::IsValid() ? RunReports::I()->run().cam() : nullptr;
        engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
        glm::vec2 o, x, y;
        if (!rect || !camera || !canvas || !Project(stage, *rect, *camera, *canvas, {0, 0}, o) ||
            !Project(stage, *rect, *camera, *canvas, {1, 0}, x) || !Project(stage, *rect, *camera, *canvas, {0, 1}, y))
            return stagePoint;  // the stand-in lives in stage units
        s_map = {engine::Time::frameSerial(), &root, stage, o, x - o, y - o};
    }
    // With origin (10, 20), alongX (50, 0) and alongY (0, 50), stage point (2, 3) lands at (110,
    // 170). The depth passes through unprojected.
    return {s_map.origin + s_map.alongX * stagePoint.x + s_map.alongY * stagePoint.y, stagePoint.z};
}

}  // namespace vellomir
