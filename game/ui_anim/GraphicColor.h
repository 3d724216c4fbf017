#pragma once
// Colour helpers the animators and the HUD share: change a graphic's alpha or its red, green and
// blue while keeping the rest, and pick the text of an object before its image.
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vellomir {

inline void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.color();
    color.a = alpha;
    graphic.SetColor(color);
}

// The graphic takes rgb's red, green and blue and keeps its own alpha.
inline void SetRgb(engine::Graphic& graphic, engine::Color rgb) {
    graphic.SetColor(engine::Color(rgb.r, rgb.g, rgb.b, graphic.color().a));
}

// The text when there is one, else the image (either may be none).
inline engine::Graphic* TextElseImage(const engine::Ref<engine::Text>& text, const engine::Ref<engine::Image>& image) {
    if (engine::Text* found = text.Get()) return found;
    return image.Get();
}

}  // namespace vellomir
