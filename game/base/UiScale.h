#pragma once
// UI scale: the player's size for the centred panels and buttons (start, pause menu, retry, dialogs,
// the side panels), for a large screen seen from afar or a small window. The HUD along the edges
// keeps its layout. A smaller size is always taken; a larger one as far as the panel stays inside the
// 720 x 1280 layout (which every canvas keeps in sight), so a wide panel may grow less or not at all.
#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Preference.h"
#include "engine/ui/RectTransform.h"

namespace vellomir {

inline const engine::Preference<float> UI_SCALE{"Accessibility.UiScale", 1.0f, "size of the menus, dialogs and big buttons (0.8 to 1.25)"};
inline constexpr float MIN_UI_SCALE = 0.8f;
inline constexpr float MAX_UI_SCALE = 1.25f;
// The room a grown panel leaves to the layout's edges (virtual units).
inline constexpr float UI_SCALE_MARGIN = 20.0f;

inline float UiScale() { return std::clamp(UI_SCALE.Get(), MIN_UI_SCALE, MAX_UI_SCALE); }

// The scale for a panel of this size centred at centre (virtual units from the screen's centre, y up)
// when the player chose `choice`: below 1 the choice; above, the choice as far as the panel fits.
inline float FittedUiScale(float choice, glm::vec2 centre, glm::vec2 size) {
    if (choice <= 1.0f || size.x <= 0.0f || size.y <= 0.0f) return choice;
    const glm::vec2 room = glm::vec2(360.0f, 640.0f) - UI_SCALE_MARGIN - glm::abs(centre);
    const float fit = std::min(room.x / (size.x * 0.5f), room.y / (size.y * 0.5f));
    return std::clamp(fit, 1.0f, choice);
}

// Scales a built panel or button by the player's choice (when the scene is put together), as far as
// it fits; a panel without a layout rectangle takes the choice as it is.
inline void ApplyUiScale(engine::Transform& panel) {
    const auto* rect = panel.gameObject().GetComponent<engine::RectTransform>();
    const float scale = rect ? FittedUiScale(UiScale(), rect->anchoredPosition(), rect->size()) : UiScale();
    panel.SetLocalScale(panel.localScale() * scale);
}

}  // namespace vellomir
