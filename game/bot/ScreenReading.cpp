#include "game/bot/ScreenReading.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/enemy/StageEnemyManager.h"
#include "game/hud/UIItemHelper.h"
#include "game/light/StageLightManager.h"
#include "game/stage/StageManager.h"

namespace vellomir {

namespace {

bool IsPressable(const engine::Button& button, std::string_view name) {
    return button.gameObject().name() == name && button.interactable() && button.isActiveAndEnabled() &&
           !button.gameObject().IsDestroying();
}

std::optional<glm::vec2> CentreOnScreen(const engine::Button& button) {
    auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
    auto corners = rect->GetWorldCorners();
    glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    return engine::WorldToScreenPoint(canvas->renderingCamera(), centre);
}

}  // namespace

std::optional<glm::vec2> FindShownButton(std::string_view name) {
    const engine::Button* only = nullptr;
    int count = 0;
    for (const engine::Ref<engine::Button>& ref : engine::Button::ShownButtons())
        if (const engine::Button* button = ref.Get(); button && IsPressable(*button, name) && CentreOnScreen(*button)) {
            only = button;
            ++count;
        }
    if (count == 1) return CentreOnScreen(*only);
    if (count == 0) return std::nullopt;
    // Several up with one name: the first in the world's order, as a person scanning the screen
    // would settle on (rare, so the walk is affordable here).
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
        if (IsPressable(*button, name))
            if (auto centre = CentreOnScreen(*button)) return centre;
    return std::nullopt;
}

std::optional<ItemButtonView> ReadItemButton(std::string_view name) {
    for (const engine::Ref<engine::Button>& ref : engine::Button::ShownButtons()) {
        const engine::Button* button = ref.Get();
        if (!button || !IsPressable(*button, name)) continue;
        auto* item = button->gameObject().GetComponent<UIItemHelper>();
        std::optional<glm::vec2> point = CentreOnScreen(*button);
        if (!item || !point) continue;
        ItemButtonView view;
        view.point = *point;
        view.isOn = item->m_on && item->m_on->gameObject().activeInHierarchy();
        const engine::Ref<engine::Image>& gauge = view.isOn ? item->m_on : item->m_off;
        view.hasTime = gauge && gauge->rectTransform().size().y > 0.0f;
        return view;
    }
    return std::nullopt;
}

void ReadStage(StageView& view) {
    view.isStage = false;
    view.phase = 0;
    view.light = glm::vec2(0.0f);
    view.ghosts.clear();
    view.unitsPerPixel = StageView{}.unitsPerPixel;
    if (!StageManager::IsValid() || !StageLightManager::IsValid() || !StageEnemyManager::IsValid()) return;
    const StageManager& stage = *StageManager::I();
    view.isStage = true;
    view.phase = static_cast<int>(stage.phase());
    view.light = glm::vec2(StageLightManager::I()->LightPos());
    view.unitsPerPixel = stage.MOVE_LIGHT_RATIO() / 1000.0f;
    for (const engine::Ref<EnemyBase>& ref : StageEnemyManager::I()->EnemyRefs())
        if (const EnemyBase* enemy = ref.Get(); enemy && !enemy->isPreDeath())
            view.ghosts.push_back(glm::vec2(enemy->transform().position()));
}

}  // namespace vellomir
