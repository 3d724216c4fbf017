/*
 * Enlarges a layout rectangle once, both sides by the same factor, to suit a taller screen.
 */
#include "game/ui_anim/ImageAcceptScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui_anim/CanvasShape.h"

namespace vellomir {

void ImageAcceptScaler::Start() {
    const glm::vec2 reference = ReferenceResolutionAbove(gameObject());
    const glm::vec2 screen = ScreenSize();
    // With a 720 by 1280 reference on a 720 by 1600 screen this is 0.5625 / 0.45 = 1.25.
    const float f = std::max((reference.x / reference.y) / (screen.x / screen.y), 1.0f);
    engine::RectTransform& rect = engine::EnsureRectTransform(gameObject());
    const glm::vec2 size = rect.size();
    rect.SetSize({std::trunc(f * size.x), std::trunc(f * size.y)});
}

}  // namespace vellomir
