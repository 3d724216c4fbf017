#pragma once
// Where the ghosts' hit-point numbers hang: the HUD's DamageTextRoot when the HUD has one, otherwise
// a stand-in "DamageTextRoot" beside the ghosts, in the same stage units, so that the
// numbers behave the same (they vanish with the ghosts when the enemy root is switched off).
#include "engine/core/Transform.h"

namespace vellomir {

engine::Transform& DamageTextRoot(engine::Transform& enemy);

// Where a number for a point of the stage (stagePoint: a local position beside the enemy, in stage
// units) sits under its root: the same point on the stand-in; on the HUD's overlay rectangle, the
// canvas point the stage camera shows it at, so the number stands over its ghost on any screen.
glm::vec3 DamageTextPosition(engine::Transform& enemy, engine::Transform& root, glm::vec3 stagePoint);

}  // namespace vellomir
