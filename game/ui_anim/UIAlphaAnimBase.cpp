/*
 * Finds the graphics an alpha animator may fade and writes the alpha to one of them.
 */
#include "game/ui_anim/UIAlphaAnimBase.h"

#include "engine/core/GameObject.h"
#include "game/ui_anim/GraphicColor.h"

namespace vellomir {

void UIAlphaAnimBase::FindTargets() {
    m_text = gameObject().GetComponent<engine::Text>();
    m_image = gameObject().GetComponent<engine::Image>();
}

void UIAlphaAnimBase::ApplyAlpha(float alpha) {
    engine::Graphic* target = TextElseImage(m_text, m_image);
    if (!target) return;
    // Read afresh on each call, so a tint set elsewhere in the meantime survives.
    m_color = target->color();
    m_color.a = alpha;
    target->SetColor(m_color);
}

}  // namespace vellomir
