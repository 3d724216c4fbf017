#pragma once
// LayoutPass: lays out the rectangles below a root canvas, visiting only what may have moved.
//
// A rectangle is visited when it is marked (RectTransform::MarkLayoutDirty), when a rectangle below
// it is marked, or when the rectangle its parent gives it changed since the last pass (the canvas
// was resized, a parent changed size or pivot). Everything else keeps its place unvisited, which is
// exactly where a full pass would leave it: layout moves a rectangle only when its parent's
// rectangle changed. Hidden branches are not visited; being shown marks them.
#include <optional>

#include "engine/render/Rect.h"

namespace engine {

class Transform;

class LayoutPass {
public:
    // The root is laid out even when hidden (a canvas set up before it is shown).
    static void Run(Transform& root);

private:
    static void Visit(Transform& node, const std::optional<Rect>& parentRect, bool parentChanged);
};

}  // namespace engine
