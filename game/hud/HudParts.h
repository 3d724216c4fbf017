#pragma once
// HudParts: the pieces the stage HUD is built from, on the UI layer, in canvas units (origin at the
// parent's centre, y up). Pictures come from the atlas "StageMain"; without one an image is plain colour.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/StageSprites.h"
#include "game/hud/UINumber.h"

namespace vellomir::hud_parts {

// A layout rectangle of a size at a position, anchored at the parent's centre.
engine::RectTransform& MakeRect(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size);
// A rectangle filling its parent.
engine::RectTransform& MakeFill(engine::Transform& parent, const std::string& name);
// An image; a sprite name gives it that picture (sliced when the picture has a border).
engine::Image& MakeImage(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                         const std::string& sprite = {}, engine::Color color = engine::colors::WHITE);
// An image filling its parent.
engine::Image& MakeFillImage(engine::Transform& parent, const std::string& name, const std::string& sprite,
                             engine::Color color = engine::colors::WHITE);
engine::Text& MakeText(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                       int fontSize, std::string value, engine::Color color = engine::colors::WHITE,
                       engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter);
// A ring of dark copies round a text, so it reads over any background.
void AddOutline(engine::Text& text, float distance, engine::Color color);
// A picture button calling onClick on each press.
engine::Button& MakeButton(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                           const std::string& sprite, std::function<void()> onClick);

// A counter of `digits` digit pictures ("<prefix>0" ... "<prefix>9") of digitSize, right-aligned at
// rightX (its units digit rightmost), centred on y.
UINumber& MakeNumber(engine::Transform& parent, const std::string& name, int digits, glm::vec2 digitSize, float rightX,
                     float y, const std::string& prefix);

}  // namespace vellomir::hud_parts
