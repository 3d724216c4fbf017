/*
 * Supplies the two sizes the screen-fitting components compare, with a 720 by 1280 portrait layout
 * when no canvas is found above the object.
 */
#include "game/ui_anim/CanvasShape.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace vellomir {

glm::vec2 ReferenceResolutionAbove(const engine::GameObject& object) {
    if (const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>()) return canvas->referenceResolution();
    return {720.0f, 1280.0f};
}

glm::vec2 ScreenSize() { return glm::vec2(engine::Input::screenSize()); }

}  // namespace vellomir
