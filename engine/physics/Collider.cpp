/*
 * Turns sphere and capsule colliders into world-space segments with a radius, and tests two such
 * volumes for overlap. Enabling or disabling a collider tells the physics world, whose step asks
 * each active volume for its world form and passes pairs with touching boxes to Overlaps. A
 * sphere's two ends coincide, so one segment distance serves every pairing.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

void Collider::OnEnable() { Physics::Register(*this); }
void Collider::OnDisable() { Physics::Unregister(*this); }

float Collider::RadiusScale(bool includeZ) const {
    glm::vec3 s = glm::abs(transform().lossyScale());
    float scale = std::max(s.x, s.y);
    return includeZ ? std::max(scale, s.z) : scale;
}

WorldVolume SphereCollider::ComputeWorldVolume() const {
    const std::uint64_t pose = transform().worldSerial();
    // The pose serial covers the transform; any further value the volume comes to depend on must
    // join this test, or a stale volume is returned.
    if (pose == m_volumePose && m_center == m_volumeCenter && m_radius == m_volumeRadius) return m_volume;
    glm::vec3 centre = transform().TransformPoint(m_center);
    m_volume = {centre, centre, m_radius * RadiusScale(true)};
    m_volumePose = pose;
    m_volumeCenter = m_center;
    m_volumeRadius = m_radius;
    return m_volume;
}

WorldVolume CapsuleCollider::ComputeWorldVolume() const {
    int axis = static_cast<int>(m_direction);
    glm::vec3 s = glm::abs(transform().lossyScale());
    // The radius scales with the two axes across the capsule, the length with its own axis.
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, s[i]);
    float radius = m_radius * across;
    // The height includes both round ends. Height 2 and radius 0.5 at scale 1 leave 0.5; at scale
    // (3, 1, 1) along Y the radius is 1.5, so this clamps to 0 and the capsule becomes a sphere.
    float halfLength = std::max(m_height * 0.5f * s[axis] - radius, 0.0f);
    glm::vec3 axisWorld(0.0f);
    axisWorld[axis] = 1.0f;
    glm::vec3 centre = transform().TransformPoint(m_center);
    glm::vec3 dir = glm::normalize(transform().rotation() * axisWorld);
    return {centre - dir * halfLength, centre + dir * halfLength, radius};
}

namespace {

// Squared distance between segments p1-q1 and p2-q2 (Ericson, Real-Time Collision Detection 5.1.9).
float SegmentDistanceSquared(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    constexpr float EPS = 1e-12f;
    // Spheres arrive here as points; these branches keep their zero lengths out of the divisions.
    if (a <= EPS && e <= EPS) return glm::dot(r, r);
    if (a <= EPS) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= EPS) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments make denom 0: s can start anywhere, as t is then derived from it.
            s = denom != 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t to an end moves the nearest point, so s is solved again for that end.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    glm::vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

}  // namespace

bool Overlaps(const WorldVolume& first, const WorldVolume& second) {
    float reach = first.radius + second.radius;
    return SegmentDistanceSquared(first.a, first.b, second.a, second.b) <= reach * reach;
}

}  // namespace engine
