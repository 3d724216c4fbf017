#pragma once
// UI scale: the player's size for the centred panels and buttons (start, pause menu, retry, dialogs),
// for a large screen seen from afar or a small window. The HUD along the edges keeps its layout, so
// the range stops where a scaled panel still fits the portrait screen.
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/runtime/Preference.h"

namespace vellomir {

inline const engine::Preference<float> UI_SCALE{"Accessibility.UiScale", 1.0f, "size of the menus, dialogs and big buttons (0.8 to 1.25)"};
inline constexpr float MIN_UI_SCALE = 0.8f;
inline constexpr float MAX_UI_SCALE = 1.25f;

inline float UiScale() { return std::clamp(UI_SCALE.Get(), MIN_UI_SCALE, MAX_UI_SCALE); }
// Scales a built panel or button by the player's choice (when the scene is put together).
inline void ApplyUiScale(engine::Transform& panel) { panel.SetLocalScale(panel.localScale() * UiScale()); }

}  // namespace vellomir
