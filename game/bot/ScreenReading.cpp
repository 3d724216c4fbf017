#include "game/bot/ScreenReading.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/light/StageLightManager.h"
#include "game/stage/StageManager.h"

namespace vellomir {

std::optional<glm::vec2> FindShownButton(std::string_view name) {
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        if (button->gameObject().name() != name || !button->interactable() || !button->isActiveAndEnabled()) continue;
        auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
        engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        auto corners = rect->GetWorldCorners();
        glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
        return engine::WorldToScreenPoint(canvas->renderingCamera(), centre);
    }
    return std::nullopt;
}

StageView ReadStage() {
    StageView view;
    if (!StageManager::IsValid() || !StageLightManager::IsValid() || !StageEnemyManager::IsValid()) return view;
    const StageManager& stage = *StageManager::I();
    view.isStage = true;
    view.phase = static_cast<int>(stage.phase());
    view.light = glm::vec2(StageLightManager::I()->LightPos());
    view.unitsPerPixel = stage.MOVE_LIGHT_RATIO() / 1000.0f;
    for (EnemyBase* enemy : StageEnemyManager::I()->Enemies())
        if (!enemy->isPreDeath()) view.ghosts.push_back(glm::vec2(enemy->transform().position()));
    return view;
}

}  // namespace vellomir
