#pragma once
// Trigger volumes: spheres and capsules that report contacts, never push.
// A volume takes part while it is enabled and its object is active in the hierarchy.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A volume in world space: a segment swept by a radius (a sphere has a zero-length segment).
struct WorldVolume {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;
};

class Collider : public Component {
public:
    glm::vec3 center() const { return m_center; }
    void SetCenter(glm::vec3 center) { m_center = center; }
    float radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    virtual WorldVolume ComputeWorldVolume() const = 0;

    // The component this volume belongs to, as the physics world's body finder names it (none
    // without a finder). Found once, on the first step after the volume is switched on or moved to
    // another parent, and handed to the other side of each contact.
    Component* body() const { return m_body.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { m_bodyKnown = false; }

    glm::vec3 m_center{0.0f};
    float m_radius = 0.5f;

protected:
    friend class Physics;
    bool m_inPhysics = false;  // enabled and active: takes part in steps
    bool m_listed = false;     // present in the physics list (removal is lazy)
    bool m_bodyKnown = false;  // m_body is the finder's answer for the present hierarchy
    Ref<Component> m_body;
    // The largest absolute world scale on the given axes, as a radius scales.
    float RadiusScale(bool includeZ) const;
};

class SphereCollider final : public Collider {
public:
    // Kept from the last call while the pose, the centre and the radius stay (most ghosts stand still
    // between steps).
    WorldVolume ComputeWorldVolume() const override;

private:
    mutable WorldVolume m_volume;
    mutable std::uint64_t m_volumePose = 0;  // the transform's worldSerial it was computed at
    mutable glm::vec3 m_volumeCenter{0.0f};
    mutable float m_volumeRadius = 0.0f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    float height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    Axis direction() const { return m_direction; }
    void SetDirection(Axis direction) { m_direction = direction; }

    WorldVolume ComputeWorldVolume() const override;

    float m_height = 2.0f;
    Axis m_direction = Axis::Y;
};

// True when the two volumes overlap (touching counts).
bool Overlaps(const WorldVolume& first, const WorldVolume& second);

}  // namespace engine
