/*
 * Start captures the full width that SetRatio later scales.
 */
#include "game/hud/UIBar.h"

namespace vellomir {

void UIBar::Start() {
    if (m_bar) m_defaultWidth = m_bar->size().x;
}

void UIBar::SetRatio(float ratio) {
    engine::RectTransform* bar = m_bar.Get();
    if (!bar) return;
    // The ratio is not clamped: 1.5 of width 200 gives 300.
    m_size = {m_defaultWidth * ratio, bar->size().y};
    bar->SetSize(m_size);
}

}  // namespace vellomir
