#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutPass::Run(Transform& root) { Visit(root, std::nullopt, true); }

// Top down, handing each rectangle to its children, so a visit costs one lookup per object.
void LayoutPass::Visit(Transform& node, const std::optional<Rect>& parentRect, bool parentChanged) {
    auto* rect = node.gameObject().GetComponent<RectTransform>();
    if (!rect) {  // a plain object: its children are laid out on their own, as roots of their layout
        for (Transform* child : node.children())
            if (child->gameObject().activeSelf()) Visit(*child, std::nullopt, false);
        return;
    }
    if (!parentChanged && !rect->m_layoutDirty && !rect->m_branchDirty) return;
    if (parentRect) rect->ApplyLayout(*parentRect);
    Rect own = parentRect ? rect->RectIn(*parentRect) : rect->rect();
    bool changed = rect->m_childRect != own;
    rect->m_childRect = own;
    rect->m_layoutDirty = false;
    rect->m_branchDirty = false;
    for (Transform* child : node.children())
        if (child->gameObject().activeSelf()) Visit(*child, own, changed);
}

}  // namespace engine
