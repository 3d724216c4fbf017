#pragma once
// UINumber: a counter drawn with one picture per digit (no text is laid out). m_items[0] is the
// units digit, m_items[i] the digit of 10^i; leading zeros are hidden unless asked for.
//
//   kills.SetNumber(105, false);   // "1", "0", "5"; 7 shows "7" alone, 0 shows "0"
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hud/UINumberItem.h"

namespace vellomir {

class UINumber : public engine::Component {
public:
    // isZeroSet shows the leading zeros. warning: the caller keeps number within the digits; a
    // larger one leaves the top digit blank.
    void SetNumber(std::int64_t number, bool isZeroSet);
    void SetColor(engine::Color color);

    std::vector<engine::Ref<UINumberItem>> m_items;
};

}  // namespace vellomir
