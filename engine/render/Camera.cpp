/*
 * Maps points between the world, the camera's frame, the viewport and screen pixels. World points
 * go through WorldToCameraPoint, are scaled by the half extents of the view and then placed in
 * pixelRect; ScreenToWorldPoint undoes those steps, and ScreenPointToRay builds on it. Results are
 * computed afresh from the current transform, rectangle and target size, so nothing needs
 * refreshing after a setter.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/math/Trig.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// The half extents of the view at depth 1 (perspective) or at any depth (orthographic).
glm::vec2 HalfExtents(const Camera& camera) {
    float halfHeight = camera.orthographic() ? camera.orthographicSize()
                                             : math::Tan(glm::radians(camera.fieldOfView()) * 0.5f);
    return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

glm::vec2 Camera::TargetSize() const {
    if (m_targetTexture) return glm::vec2(m_targetTexture->size());
    return glm::vec2(Input::screenSize());
}

Rect Camera::pixelRect() const {
    glm::vec2 size = TargetSize();
    return {m_rect.x * size.x, m_rect.y * size.y, m_rect.width * size.x, m_rect.height * size.y};
}

float Camera::aspect() const {
    Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

glm::vec3 Camera::WorldToCameraPoint(glm::vec3 world) const {
    // Uses only rotation and position; the object's own scale does not enter.
    return glm::inverse(transform().rotation()) * (world - transform().position());
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec3 c = WorldToCameraPoint(world);
    glm::vec2 half = HalfExtents(*this);
    // Depth 0 skips the division. With a 90 degree field of view and aspect 1, camera point (1, 0,
    // 2) gives 0.5 + 0.5 / 2 = 0.75 across. Behind a perspective camera z is negative, which
    // mirrors x and y, so check z before using them.
    glm::vec2 projected = m_orthographic || c.z == 0.0f ? glm::vec2(c) : glm::vec2(c) / c.z;
    return {0.5f + projected.x / (2.0f * half.x), 0.5f + projected.y / (2.0f * half.y), c.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec3 viewport = WorldToViewportPoint(world);
    Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    Rect pixels = pixelRect();
    glm::vec2 viewport{pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0.5f,
                       pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0.5f};
    glm::vec2 half = HalfExtents(*this);
    glm::vec2 planar = (viewport - 0.5f) * 2.0f * half * (m_orthographic ? 1.0f : screen.z);
    return transform().position() + transform().rotation() * glm::vec3(planar, screen.z);
}

void Camera::ScreenPointToRay(glm::vec2 screen, glm::vec3& origin, glm::vec3& direction) const {
    if (m_orthographic) {
        origin = ScreenToWorldPoint({screen, 0.0f});
        direction = transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        return;
    }
    origin = transform().position();
    // Depth 1 gives a point away from the camera's position; at depth 0 the two would coincide and
    // leave no direction to normalise.
    direction = glm::normalize(ScreenToWorldPoint({screen, 1.0f}) - origin);
}

}  // namespace engine
