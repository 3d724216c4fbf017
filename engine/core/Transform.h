#pragma once
// Transform: position, rotation and scale relative to the parent, and the ordered children.
// Every GameObject has exactly one, created with it. World values are computed from the chain.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Transform final : public Component {
public:
    glm::vec3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(glm::vec3 position) {
        m_localPosition = position;
        m_localDirty = true;
        MarkWorldDirty();
    }
    glm::quat localRotation() const { return m_localRotation; }
    void SetLocalRotation(glm::quat rotation) {
        m_localRotation = rotation;
        m_localDirty = true;
        MarkWorldDirty();
    }
    // Euler angles in degrees (applied z, then x, then y, as a stage seen from the front expects).
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 localScale() const { return m_localScale; }
    void SetLocalScale(glm::vec3 scale) {
        m_localScale = scale;
        m_localDirty = true;
        MarkWorldDirty();
    }

    glm::vec3 position() const;
    void SetPosition(glm::vec3 worldPosition);
    // World rotation and scale come from the same cache as the world matrix.
    glm::quat rotation() const;
    void SetRotation(glm::quat worldRotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    // The world scale, ignoring skew.
    glm::vec3 lossyScale() const;
    // Turns by the given Euler angles (degrees) about the local axes.
    void Rotate(glm::vec3 degrees);

    // A number that moves on each time the world pose is recomputed, unique across transforms:
    // what was computed from the pose when it had one value holds while it keeps it.
    std::uint64_t worldSerial() const {
        UpdateWorld();
        return m_worldSerial;
    }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 localPoint) const;
    glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;

    Transform* parent() const { return m_parent; }
    // Moves under a new parent (nullptr: the scene root). worldPositionStays keeps the world pose.
    // Every component below then hears OnTransformParentChanged.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    // A descendant by a slash-separated path of names ("Body/Glow"), or nullptr.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();
    // OnTransformParentChanged to every component of this subtree (hooks only take note, so the
    // walk needs no snapshot).
    void NotifyParentChanged();
    // The cached local-to-world matrix is stale for this transform and everything below it.
    void MarkWorldDirty() {
        if (m_worldDirty) return;  // a stale transform's subtree is stale already
        m_worldDirty = true;
        for (Transform* child : m_children) child->MarkWorldDirty();
    }

    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    // Hierarchy links are owned by the engine and kept consistent by teardown; game code uses Ref.
    Transform* m_parent = nullptr;
    // The world pose, valid while !m_worldDirty: the matrix, and the rotation and scale composed down
    // the chain exactly as the parent-walking formulas would (so cached and fresh values are equal).
    void UpdateWorld() const;
    const glm::mat4& CachedLocalMatrix() const;
    mutable glm::mat4 m_world{1.0f};
    mutable glm::quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 m_worldScale{1.0f};
    mutable bool m_worldDirty = true;
    // The local matrix, valid while !m_localDirty: a child that stays put under a moving parent (a
    // ghost's body) keeps it.
    mutable glm::mat4 m_local{1.0f};
    mutable bool m_localDirty = true;
    mutable std::uint64_t m_worldSerial = 0;
    static inline std::uint64_t s_lastWorldSerial = 0;
    std::vector<Transform*> m_children;
};

glm::quat QuaternionFromEuler(glm::vec3 degrees);
glm::vec3 EulerFromQuaternion(glm::quat rotation);

}  // namespace engine
