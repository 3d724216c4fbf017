/*
 * Shows a timed item's state by swapping two gauge images and restyling the icon, while both
 * gauges are kept at the same height.
 */
#include "game/hud/UIItemHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/StageSprites.h"

namespace vellomir {

void UIItemHelper::Init(const std::string& onName, const std::string& iconName) {
    Off();
    SetGaugeHeight(static_cast<float>(m_offHeight));
    SetStageSprite(m_base.Get(), "item_base");
    SetStageSprite(m_off.Get(), "item_base");
    SetStageSprite(m_on.Get(), onName);
    SetStageSprite(m_icon.Get(), iconName);
}

// The ratio is not clamped, so the caller keeps it within 0 to 1; with the default height of 93,
// 0.5 gives 46.5.
void UIItemHelper::UpdateRatio(float ratio) { SetGaugeHeight(static_cast<float>(m_offHeight) * ratio); }

void UIItemHelper::On() {
    if (m_off) m_off->gameObject().SetActive(false);
    if (m_on) m_on->gameObject().SetActive(true);
    SetIcon(engine::colors::WHITE, OnSize);
}

void UIItemHelper::Off() {
    if (m_off) m_off->gameObject().SetActive(true);
    if (m_on) m_on->gameObject().SetActive(false);
    SetIcon(engine::colors::GREY, OffSize);
}

void UIItemHelper::SetGaugeHeight(float height) {
    // The hidden gauge is resized too, so On and Off can swap them without a jump in level. Only
    // the height changes; each keeps its own width.
    for (const auto& gauge : {m_off, m_on}) {
        if (!gauge) continue;
        m_size = {gauge->rectTransform().size().x, height};
        gauge->rectTransform().SetSize(m_size);
    }
}

void UIItemHelper::SetIcon(engine::Color color, glm::vec2 size) {
    if (!m_icon) return;
    m_icon->SetColor(color);
    m_icon->rectTransform().SetSize(size);
}

}  // namespace vellomir
