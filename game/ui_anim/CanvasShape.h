#pragma once
// The reference resolution of the canvas above a UI object (the virtual layout when there is none)
// and the screen's size, for the adapters that fit a layout to the screen's shape.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace vellomir {

glm::vec2 ReferenceResolutionAbove(const engine::GameObject& object);
glm::vec2 ScreenSize();

}  // namespace vellomir
