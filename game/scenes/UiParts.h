#pragma once
// UiParts: the small UI pieces the code-built scenes and templates are made of. Every piece lies on
// the UI layer; canvases lay out the 720x1280 virtual screen and fit its height.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vellomir {

// A screen canvas on its own object under parent (nullptr: a scene root), drawn at sortingOrder.
engine::Canvas& MakeCanvas(const std::string& name, engine::Transform* parent, int sortingOrder);
// An image filling its parent's rectangle.
engine::Image& MakeFullScreenImage(const std::string& name, engine::Transform& parent, engine::Color color);
// An image of a size at a position (virtual units from the parent's centre, y up).
engine::Image& MakeImage(const std::string& name, engine::Transform& parent, glm::vec2 size, glm::vec2 position,
                         engine::Color color);
// A centred text in a box of a size at a position.
engine::Text& MakeText(const std::string& name, engine::Transform& parent, std::string text, int fontSize,
                       glm::vec2 size, glm::vec2 position);

}  // namespace vellomir
