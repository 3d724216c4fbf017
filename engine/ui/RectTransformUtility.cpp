/*
 * Converts between screen points and rectangles by casting a ray from the screen point onto the
 * rectangle's plane. The local conversion builds on the world one, and the containment test on the
 * local one, so a ray parallel to the plane fails in all three.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                        glm::vec3& worldPoint) {
    // Overlay case: world x and y are the screen pixels, so the ray runs straight along z. An
    // unrotated rectangle at z 5 gives distance 6 and the point (x, y, 5).
    glm::vec3 origin{screenPoint, -1.0f}, direction{0.0f, 0.0f, 1.0f};
    if (camera) camera->ScreenPointToRay(screenPoint, origin, direction);
    const Transform& t = rect.transform();
    glm::vec3 normal = t.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    float facing = glm::dot(direction, normal);
    // A ray nearly parallel to the plane would divide by almost zero below; worldPoint stays
    // unwritten.
    if (std::abs(facing) < 1e-6f) return false;
    float distance = glm::dot(t.position() - origin, normal) / facing;
    worldPoint = origin + direction * distance;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                        glm::vec2& localPoint) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = glm::vec2(rect.transform().InverseTransformPoint(world));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera) {
    glm::vec2 local;
    // The order matters: local has no value unless the conversion succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world) {
    return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
}

}  // namespace engine
