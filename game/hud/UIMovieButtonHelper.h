#pragma once
// UIMovieButtonHelper: the offer to watch the rewarded video for the present, with its amount.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/Production.h"

namespace vellomir {

class UIMovieButtonHelper : public engine::Component {
public:
    // The label: "GET GOLD!!" in the player's language, a line break and the amount.
    static std::string GoldLabel(std::int64_t gold) { return std::string(Production::LABEL_GET_GOLD()) + "\n" + std::to_string(gold); }
    void SetGold(std::int64_t gold) {
        if (engine::Text* text = m_presentGold.Get()) text->SetText(GoldLabel(gold));
    }

    // --- Set in the scene ---
    engine::Ref<engine::Button> m_movieButton;
    engine::Ref<engine::Text> m_presentGold;
};

}  // namespace vellomir
