#pragma once
// LocalizedLabel: a text of the menus that reads its fixed text in the player's language each time
// it is shown, so a panel built before the save is loaded, or before the player chose another
// language, still speaks the current one.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/services/Production.h"

namespace vellomir {

class LocalizedLabel : public engine::Component {
public:
    using Key = std::string_view (*)(int language);

    // Gives the text its key and its current form.
    static void Attach(engine::Text& text, Key key) {
        auto& label = text.gameObject().AddComponent<LocalizedLabel>();
        label.m_key = key;
        label.OnEnable();
    }

    void OnEnable() override {
        if (auto* text = gameObject().GetComponent<engine::Text>(); text && m_key) text->SetText(std::string(m_key(Production::Language())));
    }

private:
    Key m_key = nullptr;
};

}  // namespace vellomir
