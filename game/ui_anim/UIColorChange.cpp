/*
 * Recolours the bound image through ColorByRatio and its three key colours; without an image
 * nothing happens.
 */
#include "game/ui_anim/UIColorChange.h"

#include "game/ui_anim/GraphicColor.h"

namespace vellomir {

void UIColorChange::SetRatio(float ratio) {
    if (engine::Image* image = m_image.Get()) SetRgb(*image, ColorByRatio(ratio, m_green, m_yellow, m_red));
}

}  // namespace vellomir
