/*
 * Finds where a spot light's axis meets its parent's z = 0 plane and sizes the lit disc there from
 * the cone angle, all in world space.
 */
#include "engine/render/Lights.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/math/Trig.h"

namespace engine {

std::optional<SpotFootprint> SpotLight::Footprint() const {
    const Transform& self = transform();
    glm::quat planeRotation = self.parent() ? self.parent()->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 planeOrigin = self.parent() ? self.parent()->position() : glm::vec3(0.0f);
    glm::vec3 normal = planeRotation * glm::vec3(0.0f, 0.0f, 1.0f);

    glm::vec3 origin = self.position();
    glm::vec3 axis = self.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    float facing = glm::dot(axis, normal);
    // An axis parallel to the plane has no meeting point, and the division below needs a facing
    // away from zero.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // Light at z = -5 facing +z, plane at the origin: 5 / 1 = 5. A plane behind the light gives a
    // negative distance.
    float distance = glm::dot(planeOrigin - origin, normal) / facing;
    if (distance <= 0.0f || distance > m_range) return std::nullopt;

    SpotFootprint footprint;
    footprint.distance = distance;
    footprint.center = origin + axis * distance;
    // The radius uses half the full angle: 90 degrees at distance 5 gives 5 × tan 45° = 5.
    // Stopping at 179 keeps the tangent finite.
    footprint.radius = distance * math::Tan(glm::radians(glm::clamp(m_spotAngle, 0.0f, 179.0f)) * 0.5f);
    // The pattern turns with the light about its axis.
    footprint.planeRight = self.rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    footprint.planeUp = self.rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    return footprint;
}

}  // namespace engine
