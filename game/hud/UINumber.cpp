/*
 * Splits a number into decimal digits from the highest place down and hands each to its item.
 */
#include "game/hud/UINumber.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/math/ExpLog.h"

namespace vellomir {

void UINumber::SetNumber(std::int64_t number, bool isZeroSet) {
    bool seen = false;
    for (int i = static_cast<int>(m_items.size()) - 1; i >= 0; --i) {
        const auto place = static_cast<std::int64_t>(engine::math::Pow(10.0f, static_cast<float>(i)));
        // With three items, 105 gives 1 and leaves 5, then 0, then 5; the middle 0 stays visible
        // because seen is already true.
        const std::int64_t digit = number / place;
        UINumberItem* item = m_items[i].Get();
        if (!item) continue;
        item->SetNumber(digit);
        seen = seen || digit != 0;
        item->gameObject().SetActive(seen || i == 0 || isZeroSet);
        number -= digit * place;
    }
}

void UINumber::SetColor(engine::Color color) {
    for (const auto& item : m_items)
        if (item) item->SetColor(color);
}

}  // namespace vellomir
