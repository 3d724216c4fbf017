/*
 * Turns one ratio into the bar's length and one colour for the bar, text and frame, and in rainbow
 * mode takes the colour from the frame instead.
 */
#include "game/hud/UIBattery.h"

#include "game/ui_anim/GraphicColor.h"

namespace vellomir {

void UIBattery::SetRatio(float ratio) {
    SetRatioBarOnly(ratio);
    engine::Color color = ColorByRatio(ratio, m_green, m_yellow, m_red);
    if (m_barImage) {
        color.a = m_barImage->color().a;  // the text follows the bar's alpha
        m_barImage->SetColor(color);
        if (m_text) m_text->SetColor(color);
    } else if (m_text) {
        SetRgb(*m_text, color);
    }
    if (m_frameImage) SetRgb(*m_frameImage, color);
}

void UIBattery::SetRatioBarOnly(float ratio) {
    if (m_bar) m_bar->SetRatio(ratio);
}

void UIBattery::LateUpdate() {
    // Without a frame there is no colour to copy, so the other parts keep theirs.
    if (!m_isRainbow || !m_frameImage) return;
    const engine::Color color = m_frameImage->color();
    if (m_text) m_text->SetColor(color);
    if (m_barImage) m_barImage->SetColor(color);
}

}  // namespace vellomir
