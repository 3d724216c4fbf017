#pragma once
// Screen ↔ canvas conversions. Screen points are pixels of the game area with y from the bottom
// (as Input reports them); camera is the canvas's camera, or none for overlay canvases.
//
//   glm::vec2 local;
//   if (ScreenPointToLocalPointInRectangle(hudRect, Input::GetTouch(0).position, uiCamera, local)) ...
#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The point of rect's local plane under a screen point; false when the view ray misses the plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                        glm::vec2& localPoint);
// The world point of rect's plane under a screen point; false when the view ray misses the plane.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                        glm::vec3& worldPoint);
// True when the screen point falls inside rect.
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera);
// A world point's screen point through a camera (none: the overlay's world is the screen).
glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world);

}  // namespace engine
