#pragma once
// Pieces the HUD tests share: a world stepped by hand with the "StageMain" atlas provided in memory,
// and digit counters built as the scene builds them.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/app/AtlasManager.h"
#include "game/hud/UINumber.h"
#include "support/ManualFrame.h"

namespace hud_test {

// An in-memory "Sprites/StageMain" with a few named 4 x 4 pictures.
inline void ProvideStageAtlas() {
    auto texture = std::make_shared<engine::Texture>(glm::ivec2(16, 16));
    const std::string json = R"({"sprites": {
        "item_base": {"x": 0, "y": 0, "w": 4, "h": 4}, "item_on_wide": {"x": 4, "y": 0, "w": 4, "h": 4},
        "light_icon": {"x": 8, "y": 0, "w": 4, "h": 4}, "flame": {"x": 12, "y": 0, "w": 4, "h": 4},
        "screen": {"x": 0, "y": 4, "w": 4, "h": 4}, "bonus_on": {"x": 4, "y": 4, "w": 4, "h": 4}}})";
    engine::Resources::Provide<engine::SpriteAtlas>("Sprites/StageMain",
                                                    engine::SpriteAtlas::Parse(json, texture, "test atlas"));
}

// A counter of `digits` digits, each with its ten pictures "0" to "9".
inline vellomir::UINumber& MakeNumber(int digits, engine::Transform* parent = nullptr) {
    auto& root = engine::GameObject::Create("Number", parent);
    auto& number = root.AddComponent<vellomir::UINumber>();
    for (int i = 0; i < digits; ++i) {
        auto& digit = engine::GameObject::Create("Digit" + std::to_string(i), &root.transform());
        for (int d = 0; d <= 9; ++d) engine::GameObject::Create(std::to_string(d), &digit.transform()).AddComponent<engine::Image>();
        number.m_items.push_back(&digit.AddComponent<vellomir::UINumberItem>());
    }
    return number;
}

// What a counter shows, top digit first: hidden digits left out, a shown digit with no picture "_".
inline std::string Shown(const vellomir::UINumber& number) {
    std::string shown;
    for (int i = static_cast<int>(number.m_items.size()) - 1; i >= 0; --i) {
        const engine::GameObject& digit = number.m_items[i]->gameObject();
        if (!digit.activeSelf()) continue;
        char picture = '_';
        for (engine::Transform* child : digit.transform().children())
            if (child->gameObject().activeSelf()) picture = child->gameObject().name()[0];
        shown += picture;
    }
    return shown;
}

class HudWorld {
public:
    HudWorld() {
        engine::RegisterTextureLoader();  // the end effect and the combo sparkle load theirs
        ProvideStageAtlas();
        engine::GameObject::Create("Application").AddComponent<vellomir::AtlasManager>();
    }
    ~HudWorld() { engine::Resources::Clear(); }

    testing_support::ManualFrame frame;
};

}  // namespace hud_test
