#pragma once
// RectTransform: the layout rectangle of a UI object, beside its Transform.
//
// The rectangle hangs from anchors in the parent's rectangle (fractions, (0,0) bottom-left, (1,1)
// top-right); pivot is the point of the own rectangle (fractions) that the position places.
//   size           = parent size × (anchorMax − anchorMin) + sizeDelta
//   localPosition  = anchor reference + anchoredPosition, where the anchor reference is the point of
//                    the anchor rectangle at the pivot fractions, relative to the parent's pivot.
// The Transform's local position stays the truth, so code that moves transform() moves the
// rectangle; when the parent's rectangle changes size, layout (Canvas::UpdateLayout) keeps the
// anchored position, as anchoring promises. Canvas units have y up.
//
// Layout visits only what changed: the setters, a new parent and being shown mark the rectangle
// and its ancestors, and a pass walks only the marked branches and the children of rectangles whose
// size or pivot it changed. Hidden branches wait until they are shown. The template fields are
// written only while an object is made, before it is first laid out; change them through the setters.
#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin() const { return m_anchorMin; }
    glm::vec2 anchorMax() const { return m_anchorMax; }
    glm::vec2 pivot() const { return m_pivot; }
    glm::vec2 sizeDelta() const { return m_sizeDelta; }
    // Changing anchors or pivot keeps the anchored position (the rectangle may move).
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 delta);

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // The rectangle in its own local space: origin at the pivot.
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // Sets sizeDelta so that the rectangle has this size with the current anchors.
    void SetSize(glm::vec2 size);
    // Fills the parent: anchors (0,0)-(1,1), no size delta, no offset.
    void Stretch();

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The parent's layout rectangle, if the parent has one.
    RectTransform* parentRect() const;
    // The canvas at the root of this layout (the nearest canvas above with no canvas above it).
    Canvas* rootCanvas() const;

    // The rectangle this one has inside a parent rectangle (rect() finds the parent's itself).
    Rect RectIn(const Rect& parentRect) const;
    // Layout: keeps the anchored position when the parent's size changed since the last call.
    void ApplyLayout(const Rect& parentRect);
    // Asks the next layout pass to visit this rectangle.
    void MarkLayoutDirty();

    void OnEnable() override { MarkLayoutDirty(); }
    void OnTransformParentChanged() override { MarkLayoutDirty(); }

    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_sizeDelta{100.0f, 100.0f};

private:
    friend class LayoutPass;
    glm::vec2 AnchorReference() const;
    glm::vec2 AnchorReferenceIn(const Rect& parentRect) const;
    glm::vec2 m_lastReference{0.0f};
    bool m_laidOut = false;
    bool m_layoutDirty = true;     // own anchors, pivot or size changed, or new here: visit this one
    bool m_branchDirty = false;    // a rectangle below is marked
    std::optional<Rect> m_childRect;  // the rectangle the children were last laid out in
};

// The RectTransform of an object, added when it has none (UI components call this in Awake).
RectTransform& EnsureRectTransform(GameObject& object);

}  // namespace engine
