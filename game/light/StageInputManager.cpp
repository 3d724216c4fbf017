/*
 * Scales the frame's touch movement by the light's move ratio and clamps it: 50 pixels at a ratio
 * of 20 give 1 unit. Until all three managers exist the last move stands, which is zero at first.
 */
#include "game/light/StageInputManager.h"

#include <algorithm>

#include "game/app/InputManager.h"
#include "game/run/RunLevels.h"
#include "game/run/RunReports.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

void StageInputManager::Update() {
    if (!InputManager::IsValid() || !RunReports::IsValid() || !StageParamManager::IsValid()) return;
    float limit = StageParamManager::I()->m_data.MOVE_LIGHT_VEC_LIMIT / 100.0f;
    float ratio = RunLevels::MoveLightRatio();
    glm::vec3 diff = InputManager::I()->TouchDiff();
    m_Move.x = std::clamp(diff.x * ratio / 1000.0f, -limit, limit);
    m_Move.y = std::clamp(diff.y * ratio / -1000.0f, -limit, limit);
    m_Move.z = 0.0f;
}

}  // namespace vellomir
