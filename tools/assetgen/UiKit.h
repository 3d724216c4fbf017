// The HUD and menu family: rounded panels with a light rim and a top sheen, sticker icons (a flat
// fill inside an ink outline), and lettering in the stroke font. Shapes for icons are in unit space
// [-1, 1].
#pragma once

#include <functional>
#include <string_view>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// A rounded panel filling w × h: fill, rim of rimWidth pixels, and a soft sheen on the top half.
Canvas Panel(int w, int h, float radius, Color fill, Color rim, float rimWidth, bool sheen = true);
// The same panel darker and pushed down a little: the pressed state of a button.
Canvas PressedPanel(int w, int h, float radius, Color fill, Color rim, float rimWidth);
// A square icon: the shape filled with `fill` inside an ink outline `outline` units thick.
Canvas Sticker(int size, const Shape& shape, Color fill, float outline = 0.09f);
// Draws one more shape on an icon in unit space.
void StickerPart(Canvas& c, const Shape& shape, Color fill, float outline = 0.0f);
// A word or number in the stroke font, fill inside an ink outline, fitted to h pixels high.
Canvas Lettering(std::string_view text, int h, Color fill, Color outline, float weight = 0.22f);

}  // namespace assetgen
