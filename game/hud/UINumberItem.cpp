/*
 * Picks the visible digit by comparing child names with the number's decimal text, so the order of
 * the children does not matter.
 */
#include "game/hud/UINumberItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace vellomir {

void UINumberItem::SetNumber(std::int64_t number) {
    const std::string name = std::to_string(number);
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(child->gameObject().name() == name);
}

void UINumberItem::SetColor(engine::Color color) {
    // Hidden digits are coloured too, so the next one shown already matches.
    for (engine::Transform* child : transform().children())
        if (auto* image = child->gameObject().GetComponent<engine::Image>()) image->SetColor(color);
}

}  // namespace vellomir
