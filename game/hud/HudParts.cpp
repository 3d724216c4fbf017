/*
 * Builds a digit counter as a row of equal cells, each holding ten stacked pictures of which only
 * the 0 starts visible.
 */
#include "game/hud/HudParts.h"

#include "engine/core/Log.h"

namespace vellomir::hud_parts {

UINumber& MakeNumber(const ui::Piece& row, int digits, const std::string& prefix) {
    ENGINE_ASSERT(row.size() && digits > 0, "MakeNumber lays its digits out in the row: name the piece's Size");
    const glm::vec2 digitSize{row.size()->x / static_cast<float>(digits), row.size()->y};
    engine::RectTransform& root = row.Rect();
    auto& number = root.gameObject().AddComponent<UINumber>();
    for (int i = 0; i < digits; ++i) {
        // Cells run from right to left: 3 digits 40 wide give x = 40, 0, -40, so m_items starts
        // with the units.
        const float x = digitSize.x * (digits * 0.5f - i - 0.5f);
        engine::RectTransform& digit = ui::Piece(root.transform(), "Digit" + std::to_string(i)).At({x, 0.0f}).Size(digitSize).Rect();
        for (int d = 0; d <= 9; ++d) {
            const std::string picture = std::to_string(d);
            // Created from 0 to 9, so a picture's place among the children equals its digit.
            Picture(digit.transform(), picture, prefix + picture).Fill().Image().gameObject().SetActive(d == 0);
        }
        number.m_items.emplace_back(&digit.gameObject().AddComponent<UINumberItem>());
    }
    return number;
}

}  // namespace vellomir::hud_parts
