/*
 * Spreads an object sideways, once, to suit a wider screen.
 */
#include "game/ui_anim/ImageAcceptAnchor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ui_anim/CanvasShape.h"

namespace vellomir {

void ImageAcceptAnchor::Start() {
    const glm::vec2 reference = ReferenceResolutionAbove(gameObject());
    const glm::vec2 screen = ScreenSize();
    const float f = std::max((reference.y / reference.x) / (screen.y / screen.x), 1.0f);
    glm::vec3 position = transform().localPosition();
    // With a 720 by 1280 reference on a 1536 by 2048 screen f is 1.33, so 100 becomes 133 and -100
    // becomes -133.
    position.x = std::trunc(f * position.x);
    transform().SetLocalPosition(position);
}

}  // namespace vellomir
