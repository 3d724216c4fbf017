#pragma once
// Pointer events: the first finger, as UI controls see it. The EventSystem finds the topmost
// graphic under the finger that takes hits (raycastTarget) and sends each event to the nearest
// object from there upwards with a component implementing the handler; a hit graphic with no
// handler above it swallows the event (a full-screen blocker stops every touch).
//
//   class Knob : public Component, public PointerDownHandler {
//       void OnPointerDown(const PointerEventData& event) override { ... }
//   };
//
// A click is a press and a release over the same click handler; a drag that begins on another
// object cancels the click.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

struct PointerEventData {
    glm::vec2 position{0.0f};       // pixels of the game area, y from the bottom
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
    Ref<GameObject> pointerPress;   // the object that took the press
    Ref<GameObject> hitObject;      // the graphic's object under the finger now
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
