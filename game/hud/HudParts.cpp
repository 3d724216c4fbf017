#include "game/hud/HudParts.h"

#include "game/base/AppLayer.h"
#include "game/hud/StageSprites.h"
#include "game/ui_anim/CircleOutline.h"

namespace vellomir::hud_parts {

engine::RectTransform& MakeRect(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.SetLayer(AppLayerIndex(AppLayer::UI));
    engine::RectTransform& rect = engine::EnsureRectTransform(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform& MakeFill(engine::Transform& parent, const std::string& name) {
    engine::RectTransform& rect = MakeRect(parent, name, {}, {});
    rect.Stretch();
    return rect;
}

namespace {

engine::Image& AddImage(engine::RectTransform& rect, const std::string& sprite, engine::Color color) {
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    if (!sprite.empty()) {
        image.SetSprite(StageSprite(sprite));
        if (image.sprite() && image.sprite()->HasBorder()) image.SetType(engine::Image::Type::Sliced);
    }
    return image;
}

}  // namespace

engine::Image& MakeImage(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                         const std::string& sprite, engine::Color color) {
    return AddImage(MakeRect(parent, name, position, size), sprite, color);
}

engine::Image& MakeFillImage(engine::Transform& parent, const std::string& name, const std::string& sprite,
                             engine::Color color) {
    return AddImage(MakeFill(parent, name), sprite, color);
}

engine::Text& MakeText(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                       int fontSize, std::string value, engine::Color color, engine::Text::Alignment alignment) {
    auto& text = MakeRect(parent, name, position, size).gameObject().AddComponent<engine::Text>();
    text.SetText(std::move(value));
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    return text;
}

void AddOutline(engine::Text& text, float distance, engine::Color color) {
    auto& outline = text.gameObject().AddComponent<CircleOutline>();
    outline.m_EffectColor = color;
    outline.m_EffectDistance = distance;
}

engine::Button& MakeButton(engine::Transform& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                           const std::string& sprite, std::function<void()> onClick) {
    engine::Image& plate = MakeImage(parent, name, position, size, sprite);
    plate.SetRaycastTarget(true);
    auto& button = plate.gameObject().AddComponent<engine::Button>();
    if (onClick) button.onClick().AddListener(std::move(onClick));
    return button;
}

UINumber& MakeNumber(engine::Transform& parent, const std::string& name, int digits, glm::vec2 digitSize, float rightX,
                     float y, const std::string& prefix) {
    engine::RectTransform& root = MakeRect(parent, name, {rightX - digitSize.x * digits * 0.5f, y},
                                           {digitSize.x * digits, digitSize.y});
    auto& number = root.gameObject().AddComponent<UINumber>();
    for (int i = 0; i < digits; ++i) {
        const float x = digitSize.x * (digits * 0.5f - i - 0.5f);
        engine::RectTransform& digit = MakeRect(root.transform(), "Digit" + std::to_string(i), {x, 0.0f}, digitSize);
        for (int d = 0; d <= 9; ++d) {
            const std::string picture = std::to_string(d);
            MakeFillImage(digit.transform(), picture, prefix + picture).gameObject().SetActive(d == 0);
        }
        number.m_items.emplace_back(&digit.gameObject().AddComponent<UINumberItem>());
    }
    return number;
}

}  // namespace vellomir::hud_parts
