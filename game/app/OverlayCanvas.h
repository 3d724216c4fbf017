#pragma once
// Shows and hides an overlay by its canvas; an overlay whose canvas is gone reads as hidden.
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace vellomir {

inline void ShowOverlay(const engine::Ref<engine::Canvas>& canvas, bool shown) {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(shown);
}

inline bool IsOverlayShown(const engine::Ref<engine::Canvas>& canvas) {
    engine::Canvas* c = canvas.Get();
    return c && c->enabled();
}

}  // namespace vellomir
