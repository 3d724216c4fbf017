/*
 * Builds interface pictures by filling shapes in layers, the larger outline or rim first and the
 * face over it. Panels and lettering are laid out in pixels, while icons use unit space and a
 * frame that scales them to the canvas. PressedPanel reuses Panel, and StickerPart adds to an icon
 * begun by Sticker.
 */
#include "tools/assetgen/UiKit.h"

#include <cmath>

#include "tools/assetgen/Glyphs.h"
#include "tools/assetgen/Palette.h"

namespace assetgen {

Canvas Panel(int w, int h, float radius, Color fill, Color rim, float rimWidth, bool sheen) {
    Canvas c(w, h);
    const glm::vec2 centre(w * 0.5f, h * 0.5f), half(w * 0.5f - 1.0f, h * 0.5f - 1.0f);
    const Shape outer = RoundedBox(centre, half, radius);
    c.Fill(outer, rim, Frame::Pixels());
    // The radius shrinks with the box so the rim stays equally wide round the corners.
    const Shape inner = RoundedBox(centre, half - rimWidth, std::max(0.0f, radius - rimWidth));
    c.Fill(inner, Paint([=](glm::vec2 p) { return Mix(Shade(fill, 1.08f), Shade(fill, 0.86f), p.y / static_cast<float>(h)); }), Frame::Pixels());
    if (sheen) {
        const Shape top = Intersect(inner, RoundedBox(centre - glm::vec2(0.0f, half.y * 0.5f), {half.x, half.y * 0.5f}, 0.0f));
        c.Fill(top, WithAlpha(palette::WHITE, 0.16f), Frame::Pixels());
    }
    return c;
}

Canvas PressedPanel(int w, int h, float radius, Color fill, Color rim, float rimWidth) {
    Canvas c(w, h);
    // The face loses 4 pixels of height and is drawn 4 lower, so the bottom edge and picture size
    // match the unpressed panel.
    const Canvas face = Panel(w, h - 4, radius, Shade(fill, 0.78f), Shade(rim, 0.85f), rimWidth, false);
    c.Draw(face, 0, 4);
    return c;
}

Canvas Sticker(int size, const Shape& shape, Color fill, float outline) {
    Canvas c(size, size);
    // Leaves room for the outline: at size 109 and outline 0.09 the scale is 50, so 1.09 units
    // reach 54.5, the canvas edge.
    const Frame f{glm::vec2(size * 0.5f), size * 0.5f / (1.0f + outline)};
    if (outline > 0.0f) c.Fill(Offset(shape, outline), palette::INK, f);
    c.Fill(shape, fill, f);
    return c;
}

void StickerPart(Canvas& c, const Shape& shape, Color fill, float outline) {
    // The 1.09 matches Sticker's default outline; parts line up with icons made at that setting.
    const Frame f{glm::vec2(c.Width() * 0.5f), c.Width() * 0.5f / 1.09f};
    if (outline > 0.0f) c.Fill(Offset(shape, outline), palette::INK, f);
    c.Fill(shape, fill, f);
}

Canvas Lettering(std::string_view text, int h, Color fill, Color outline, float weight) {
    const float pad = h * 0.14f, capHeight = h - 2.0f * pad;
    const int w = static_cast<int>(std::ceil(TextWidth(text, capHeight) + 2.0f * pad));
    Canvas c(w, h);
    const Shape letters = TextShape(text, {pad, pad}, capHeight, capHeight * weight);
    c.Fill(Offset(letters, capHeight * 0.1f), outline, Frame::Pixels());
    c.Fill(letters, fill, Frame::Pixels());
    return c;
}

}  // namespace assetgen
