#pragma once
// UIShopHelper: the shop panel as the player sees it: one button per upgrade with its level and the
// price of the next one, a short refusal message under a button, the player's gold and the close
// button. It decides nothing; StageShopManager tells it what to show through MenuUIManager.
//
// A price the player cannot pay (or a level at its cap) is drawn in PGColor's out-of-reach colour, so
// what is affordable shows at a glance; the button still takes the press and answers with the refusal.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vellomir {

class UIShopHelper : public engine::Component {
public:
    // Also the index into m_shopButtons.
    enum class ButtonType : std::int32_t { Damage = 0, Light = 1, Laser = 2, Num = 3 };
    static constexpr int BUTTON_NUM = static_cast<int>(ButtonType::Num);

    // One upgrade's button, set in the scene.
    struct ShopButton {
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::Text> Level;  // the current level
        engine::Ref<engine::Text> Gold;   // the next level's price
        engine::Ref<engine::Text> Short;  // the refusal message; may be none
    };

    // The level pop after a purchase: up to POP_SCALE, then back to 1.
    static constexpr float POP_SCALE = 1.5f;
    static constexpr float POP_UP_TIME = 0.0625f;
    static constexpr float POP_DOWN_TIME = 0.125f;
    // Seconds a refusal message stays.
    static constexpr float SHORT_TIME = 1.0f;

    // Pressable (white pictures, m_fontColor texts) or not (ButtonDisableColor, ShopTextDisableColor).
    void EnableButton(ButtonType type, bool isEnable);
    void EnableClose(bool isEnable);
    // The level and the next price ("<gold>G"); isAnim pops the level.
    void UpdateButtonText(ButtonType type, int level, int gold, bool isAnim);
    void SetGold(std::int64_t gold);
    // Shows the refusal under that button for SHORT_TIME, hiding any other one first.
    void ShowShort(ButtonType type, bool isMax);
    void HideShort(ButtonType type);

    // --- Set in the scene ---
    std::array<ShopButton, BUTTON_NUM> m_shopButtons;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Image> m_closeImage;
    engine::Ref<engine::Image> m_maskImage;
    engine::Color m_fontColor = engine::colors::WHITE;
    engine::Color m_fontColor2 = engine::colors::WHITE;
    engine::Ref<engine::Text> m_goldText;

protected:
    void Start() override;

private:
    static void SetButton(engine::Button* button, engine::Color fontColor, bool isEnable);
    ShopButton& At(ButtonType type) { return m_shopButtons[static_cast<std::size_t>(type)]; }
    // Each price in the colour of whether the gold shown covers it and the level can still rise.
    void TintPrices();
    engine::Routine UpdateLevelPop(engine::Ref<engine::Text> level);
    engine::Routine UpdateShort(engine::Ref<engine::Text> text);

    engine::RoutineHandle m_shortAnim;
    std::array<engine::RoutineHandle, BUTTON_NUM> m_popAnims;
    glm::vec3 m_scale{1.0f};
    std::int64_t m_gold = 0;
    std::array<int, BUTTON_NUM> m_levels{};
    std::array<int, BUTTON_NUM> m_prices{};
};

}  // namespace vellomir
