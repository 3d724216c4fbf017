#pragma once
// The stage light's objects as StageLightManager expects them, built in code and wired into the
// manager: the spot light under the stage root (whose z = 0 plane is the ghosts' plane), its hit
// light quad and hit collider as children, the end-of-run directional light, and the background twin
// with its directional light under the background canvas when there is one.
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace vellomir {

class StageLightManager;

// Layers: the hit collider sits on HIT_LAYER, apart from the ghosts' GHOST_LAYER, so a scene may
// switch off ghost-to-ghost contacts without losing the light's.
inline constexpr int GHOST_LAYER = 10;  // AppLayer::Default3D
inline constexpr int HIT_LAYER = 11;    // AppLayer::Effect

void BuildStageLight(StageLightManager& manager, engine::Transform& stageRoot, engine::RectTransform* bgCanvas);

}  // namespace vellomir
