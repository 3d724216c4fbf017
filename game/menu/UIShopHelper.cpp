/*
 * Draws the shop from the last levels, prices and gold it was given. Those numbers are kept
 * because a price's colour depends on all of them, so TintPrices runs again after each change to a
 * button, a price or the gold. Two kinds of routine run over time: a level pop per button, and a
 * single timer shared by all refusal messages.
 */
#include "game/menu/UIShopHelper.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/base/PGColor.h"
#include "game/menu/MenuSprite.h"
#include "game/services/Production.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

void UIShopHelper::Start() {
    SetMenuSprite(gameObject().GetComponent<engine::Image>(), "gf_pink");
    if (m_closeButton) SetMenuSprite(m_closeButton->gameObject().GetComponent<engine::Image>(), "gf_pink");
    for (const ShopButton& shop : m_shopButtons)
        if (shop.Button) SetMenuSprite(shop.Button->gameObject().GetComponent<engine::Image>(), "gf_pink");
    SetMenuSprite(m_closeImage.Get(), "close_pink");
    SetMenuSprite(m_maskImage.Get(), "white");
}

void UIShopHelper::SetButton(engine::Button* button, engine::Color fontColor, bool isEnable) {
    if (!button) return;
    button->SetEnabled(isEnable);
    for (engine::Image* image : button->gameObject().GetComponentsInChildren<engine::Image>(true))
        image->SetColor(isEnable ? engine::colors::WHITE : PGColor::ButtonDisableColor);
    for (engine::Text* text : button->gameObject().GetComponentsInChildren<engine::Text>(true))
        text->SetColor(isEnable ? fontColor : PGColor::ShopTextDisableColor);
}

void UIShopHelper::EnableButton(ButtonType type, bool isEnable) {
    SetButton(At(type).Button.Get(), m_fontColor, isEnable);
    // SetButton has just given the button's texts one common colour, so the prices must be tinted
    // after it, or an unaffordable one would look payable.
    TintPrices();
}

void UIShopHelper::EnableClose(bool isEnable) { SetButton(m_closeButton.Get(), m_fontColor, isEnable); }

void UIShopHelper::UpdateButtonText(ButtonType type, int level, int gold, bool isAnim) {
    const auto index = static_cast<std::size_t>(type);
    m_levels[index] = level;
    m_prices[index] = gold;
    ShopButton& shop = At(type);
    if (shop.Level) shop.Level->SetText(std::to_string(level));
    if (shop.Gold) shop.Gold->SetText(std::to_string(gold) + "G");
    TintPrices();
    // Stops the earlier pop first, otherwise two routines would write the same text's scale on
    // each frame.
    StopRoutine(m_popAnims[index]);
    if (!shop.Level) return;
    if (isAnim) m_popAnims[index] = StartRoutine(UpdateLevelPop(shop.Level));
    else shop.Level->transform().SetLocalScale(glm::vec3(1.0f));  // a pop cut short by a close
}

void UIShopHelper::SetGold(std::int64_t gold) {
    m_gold = gold;
    if (m_goldText) m_goldText->SetText(std::to_string(gold));
    TintPrices();
}

void UIShopHelper::TintPrices() {
    for (int i = 0; i < BUTTON_NUM; ++i) {
        const ShopButton& shop = m_shopButtons[static_cast<std::size_t>(i)];
        if (!shop.Gold) continue;
        const bool isEnabled = shop.Button && shop.Button->enabled();
        // Gold equal to the price is enough: 100 against 100 takes the font colour, 99 the
        // disabled one. At ITEM_MAX_LEVEL no amount of gold helps.
        const bool isReach = m_levels[static_cast<std::size_t>(i)] < StageParamManager::ITEM_MAX_LEVEL &&
                             m_gold >= m_prices[static_cast<std::size_t>(i)];
        shop.Gold->SetColor(isEnabled && isReach ? m_fontColor : PGColor::ShopTextDisableColor);
    }
}

engine::Routine UIShopHelper::UpdateLevelPop(engine::Ref<engine::Text> level) {
    // Up over POP_UP_TIME, down over POP_DOWN_TIME, then exactly 1.
    const float start = engine::Time::time();
    // Timed from the start rather than by counting frames, so the length does not depend on the
    // frame rate. The text is checked again after each wait, as it may be gone by then.
    for (float t = 0.0f; level && t < POP_UP_TIME + POP_DOWN_TIME; t = engine::Time::time() - start) {
        // Two straight ramps that meet at POP_SCALE: halfway up, at 0.03125 s, the scale is 1.25,
        // and halfway down, at 0.125 s, it is 1.25 again.
        const float scale = t < POP_UP_TIME ? 1.0f + (POP_SCALE - 1.0f) * (t / POP_UP_TIME)
                                            : POP_SCALE + (1.0f - POP_SCALE) * ((t - POP_UP_TIME) / POP_DOWN_TIME);
        // One field serves every button's pop; it is written and used before the wait, so pops
        // running together do not mix.
        m_scale = glm::vec3(scale);
        level->transform().SetLocalScale(m_scale);
        co_await engine::NextFrame{};
    }
    if (level) level->transform().SetLocalScale(glm::vec3(1.0f));
}

void UIShopHelper::ShowShort(ButtonType type, bool isMax) {
    engine::Text* text = At(type).Short.Get();
    if (!text) return;
    if (m_shortAnim) {
        // The old timer has to stop before a message is shown again, or it would hide the new one
        // early. As the one handle does not tell which button it served, all messages are hidden.
        StopRoutine(m_shortAnim);
        for (int i = 0; i < BUTTON_NUM; ++i) HideShort(static_cast<ButtonType>(i));
    }
    text->SetText(std::string(isMax ? Production::SHOP_MAX() : Production::SHOP_NO_ENOUGH()));
    text->gameObject().SetActive(true);
    m_shortAnim = StartRoutine(UpdateShort(text));
}

// Holds a Ref across the wait, so a text destroyed meanwhile is noticed instead of touched.
engine::Routine UIShopHelper::UpdateShort(engine::Ref<engine::Text> text) {
    co_await engine::Seconds{SHORT_TIME};
    if (text) text->gameObject().SetActive(false);
}

void UIShopHelper::HideShort(ButtonType type) {
    if (engine::Text* text = At(type).Short.Get()) text->gameObject().SetActive(false);
}

}  // namespace vellomir
