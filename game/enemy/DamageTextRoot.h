#pragma once
// Where the ghosts' hit-point numbers hang: the HUD's DamageTextRoot when the HUD has one, otherwise
// a stand-in "DamageTextRoot" beside the ghosts, in the same stage units, so that the
// numbers behave the same (they vanish with the ghosts when the enemy root is switched off).
#include "engine/core/Transform.h"

namespace vellomir {

engine::Transform& DamageTextRoot(engine::Transform& enemy);

// Where the numbers for points of the stage (local positions beside the ghosts, in stage units) sit
// under their root: the same point on the stand-in; on the HUD's overlay rectangle, the canvas point
// the stage camera shows it at, so each number stands over its ghost on any screen. The stage camera
// looks straight at the stage plane, so the map is affine: three projected points give it, once a
// frame for all the numbers. Made and used within one frame (it names the transforms it is for).
class StageToHud {
public:
    // The map for the numbers under root of the ghosts under stage (the ghosts' parent).
    static StageToHud For(engine::Transform& root, engine::Transform* stage);
    bool IsFor(const engine::Transform& root, const engine::Transform* stage) const {
        return m_isMade && m_root == &root && m_stage == stage;
    }
    glm::vec3 operator()(glm::vec3 stagePoint) const;

private:
    const engine::Transform* m_root = nullptr;
    const engine::Transform* m_stage = nullptr;
    bool m_isMade = false;
    bool m_isProjected = false;  // false: the stand-in, in stage units
    glm::vec2 m_origin{0.0f}, m_alongX{0.0f}, m_alongY{0.0f};
};

}  // namespace vellomir
