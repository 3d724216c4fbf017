#pragma once
// The two looks a ghost's body can wear: its own picture (the body's renderer) and a second look
// on the body's first child (a shield, a follower's face, an opened eye). Either may be missing in
// a template; then there is nothing to switch.
#include "engine/core/Transform.h"

namespace vellomir {

void SetBodyRendererEnabled(engine::Transform* body, bool isEnabled);
void SetBodyLookActive(engine::Transform* body, bool isActive);
// The body's first child, or none.
engine::GameObject* BodyLook(engine::Transform* body);

}  // namespace vellomir
