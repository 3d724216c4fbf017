/*
 * Works out a UI rectangle on demand from its parent's, recursing upwards until a root canvas or
 * an object whose parent has no rectangle. The anchored position is not stored but derived from
 * the transform's local position and the anchor reference. The anchor and pivot setters re-place
 * the rectangle and mark it for layout. The layout pass then calls ApplyLayout, which shifts the
 * position by however far the reference moved since m_lastReference.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform& EnsureRectTransform(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // Starts at this object and keeps overwriting the result, so the topmost canvas wins over
    // nested ones.
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) found = canvas;
    return found;
}

Rect RectTransform::rect() const {
    // A root canvas takes its size from the canvas itself, so its anchors and size delta play no
    // part.
    if (auto* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        glm::vec2 size = canvas->size();
        return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    }
    RectTransform* parent = parentRect();
    return parent ? RectIn(parent->rect()) : Rect{-m_pivot.x * m_sizeDelta.x, -m_pivot.y * m_sizeDelta.y, m_sizeDelta.x, m_sizeDelta.y};
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // In a parent 720 wide, anchors 0 to 1 with a size delta of -40 give 680; a pivot of 0.5 then
    // puts the left edge at -340.
    glm::vec2 size = m_sizeDelta + parentRect.size() * (m_anchorMax - m_anchorMin);
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    return parent ? AnchorReferenceIn(parent->rect()) : glm::vec2(0.0f);
}

glm::vec2 RectTransform::AnchorReferenceIn(const Rect& parentRect) const {
    // Equal anchors cancel the pivot term. With both at x = 1 in a 720-wide parent pivoted at its
    // centre, the reference is -360 + 720 = 360.
    glm::vec2 anchorPoint = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return parentRect.min() + parentRect.size() * anchorPoint;
}

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(transform().localPosition()) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    glm::vec3 local = transform().localPosition();
    const glm::vec2 reference = AnchorReference();
    transform().SetLocalPosition({reference + position, local.z});
    // Placed against this anchor point: a layout pass that finds another (the canvas resized while
    // the rectangle was hidden, laid out or not yet) moves it by the difference.
    m_lastReference = reference;
    m_laidOut = true;
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, m_anchorMax); }
void RectTransform::SetAnchorMax(glm::vec2 anchor) { SetAnchors(m_anchorMin, anchor); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    bool changed = min != m_anchorMin || max != m_anchorMax;
    // Read before the anchors change, because the value is measured from the reference they
    // define.
    glm::vec2 kept = anchoredPosition();
    m_anchorMin = min;
    m_anchorMax = max;
    SetAnchoredPosition(kept);
    if (changed) MarkLayoutDirty();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    bool changed = pivot != m_pivot;
    glm::vec2 kept = anchoredPosition();
    m_pivot = pivot;
    SetAnchoredPosition(kept);
    // Even at an unchanged size the children need a visit, since their references are measured
    // from this pivot.
    if (changed) MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(glm::vec2 delta) {
    if (delta == m_sizeDelta) return;
    m_sizeDelta = delta;
    MarkLayoutDirty();
}

void RectTransform::SetSize(glm::vec2 size) {
    RectTransform* parent = parentRect();
    // Without a parent rectangle the anchors add nothing, so the size delta becomes the whole
    // size.
    glm::vec2 fromAnchors = parent ? parent->rect().size() * (m_anchorMax - m_anchorMin) : glm::vec2(0.0f);
    SetSizeDelta(size - fromAnchors);
}

void RectTransform::Stretch() {
    // Compared before the fields are overwritten, so stretching an already stretched rectangle
    // marks nothing.
    bool changed = m_anchorMin != glm::vec2(0.0f) || m_anchorMax != glm::vec2(1.0f) || m_sizeDelta != glm::vec2(0.0f);
    m_anchorMin = glm::vec2(0.0f);
    m_anchorMax = glm::vec2(1.0f);
    m_sizeDelta = glm::vec2(0.0f);
    SetAnchoredPosition(glm::vec2(0.0f));
    if (changed) MarkLayoutDirty();
}

void RectTransform::MarkLayoutDirty() {
    m_layoutDirty = true;
    // Up to the first ancestor already marked: everything above it is marked too.
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        auto* rect = t->gameObject().GetComponent<RectTransform>();
        // An object without a rectangle can't hold a mark, so the climb passes over it.
        if (!rect) continue;
        if (rect->m_branchDirty) break;
        rect->m_branchDirty = true;
    }
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}), t.TransformPoint({r.x + r.width, r.y, 0.0f})};
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    glm::vec2 reference = AnchorReferenceIn(parentRect);
    // The first pass only records the reference, unless SetAnchoredPosition already has. Later, if
    // a right-anchored reference goes from 360 to 400, the rectangle moves by 40, and moves made
    // directly on the transform survive because only the difference is added.
    if (m_laidOut && reference != m_lastReference) {
        glm::vec3 local = transform().localPosition();
        transform().SetLocalPosition({glm::vec2(local) + reference - m_lastReference, local.z});
    }
    m_lastReference = reference;
    m_laidOut = true;
}

}  // namespace engine
