#pragma once
// Where the ghosts' hit-point numbers hang: the HUD's DamageTextRoot when the HUD has one, otherwise
// a stand-in "DamageTextRoot" beside the ghosts, in the same stage units, so that the
// numbers behave the same (they vanish with the ghosts when the enemy root is switched off).
#include "engine/core/Transform.h"

namespace vellomir {

engine::Transform& DamageTextRoot(engine::Transform& enemy);

}  // namespace vellomir
