#include "game/bot/BotShopping.h"

#include <array>
#include <cstdint>

#include "game/menu/MenuUIManager.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {
namespace {

constexpr std::array<const char*, UIShopHelper::BUTTON_NUM> BUTTON_NAMES{"ShopDamageButton", "ShopWideButton", "ShopLaserButton"};

std::optional<std::int64_t> NumberIn(const engine::Ref<engine::Text>& text) { return ReadNumber(text.Get()); }

// The open shop as the player sees it: the gold and, for each upgrade, its level and price.
const UIShopHelper* OpenShop() {
    if (!MenuUIManager::IsValid()) return nullptr;
    const UIShopHelper* shop = MenuUIManager::I()->m_shopHelper.Get();
    return shop && shop->gameObject().activeInHierarchy() ? shop : nullptr;
}

// The levels the panel shows, added up.
int LevelsShown(const UIShopHelper& shop) {
    int levels = 0;
    for (const UIShopHelper::ShopButton& button : shop.m_shopButtons) levels += static_cast<int>(NumberIn(button.Level).value_or(0));
    return levels;
}

// The cheapest upgrade the gold covers, below the cap, whose button can be pressed.
std::optional<glm::vec2> CheapestAffordable(const UIShopHelper& shop) {
    const std::optional<std::int64_t> gold = NumberIn(shop.m_goldText);
    if (!gold) return std::nullopt;
    std::optional<glm::vec2> best;
    std::int64_t bestPrice = 0;
    for (std::size_t i = 0; i < BUTTON_NAMES.size(); ++i) {
        const UIShopHelper::ShopButton& button = shop.m_shopButtons[i];
        const std::optional<std::int64_t> level = NumberIn(button.Level), price = NumberIn(button.Gold);
        if (!level || !price || *level >= StageParamManager::ITEM_MAX_LEVEL || *price > *gold) continue;
        if (best && *price >= bestPrice) continue;
        if (std::optional<glm::vec2> point = FindShownButton(BUTTON_NAMES[i])) {
            best = point;
            bestPrice = *price;
        }
    }
    return best;
}

}  // namespace

void BotShopping::Observe(const StageView& view) {
    if (view.isPlaying) m_isVisited = false;
}

std::optional<glm::vec2> BotShopping::Next(const StageView& view) {
    if (const UIShopHelper* shop = OpenShop()) {
        m_isVisited = true;
        if (m_levelsAtOpen < 0) m_levelsAtOpen = LevelsShown(*shop);
        const std::optional<glm::vec2> close = FindShownButton("CloseButton");
        if (!close) return std::nullopt;  // a lesson leads the shop now
        if (LevelsShown(*shop) == m_levelsAtOpen)
            if (std::optional<glm::vec2> buy = CheapestAffordable(*shop)) return buy;
        return close;
    }
    m_levelsAtOpen = -1;
    if (m_isVisited || !view.isResultMenu) return std::nullopt;
    return FindShownButton("ShopButton");
}

}  // namespace vellomir
