/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them on demand. World setters convert into the parent's space and go through the local setters.
 * World getters call UpdateWorld, which rebuilds stale caches from the topmost stale ancestor down
 * and trusts a clean one, so a change must dirty everything below it. SetParent ties this to the
 * World's root list, the activation flags and the component hooks, in that order.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/math/ArcTrig.h"
#include "engine/core/math/Trig.h"

namespace engine {

glm::quat QuaternionFromEuler(glm::vec3 degrees) {
    // Half-angle quaternions about each axis with our own sine and cosine (glm::angleAxis takes the
    // C library's, which differ by platform).
    glm::vec3 half = glm::radians(degrees) * 0.5f;
    glm::quat qx(math::Cos(half.x), math::Sin(half.x), 0.0f, 0.0f);
    glm::quat qy(math::Cos(half.y), 0.0f, math::Sin(half.y), 0.0f);
    glm::quat qz(math::Cos(half.z), 0.0f, 0.0f, math::Sin(half.z));
    // The rightmost factor acts first: z, then x, then y. EulerFromQuaternion reads matrix entries
    // that hold for this order alone, so the two must change together.
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below, while 725 becomes 5.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Rounding noise around zero would otherwise read as nearly 360: -0.0001 gives 0, not
    // 359.9999. It also keeps the result below 360 when the addition rounds up to it.
    if (wrapped >= 359.9995f) wrapped = 0.0f;
    return wrapped;
}
}  // namespace

glm::vec3 EulerFromQuaternion(glm::quat q) {
    // Inverse of y * x * z: read the rotation matrix's entries.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // With this order the entry is -sin x. Rounding can push it just past 1, where the arcsine has
    // no value.
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = math::Asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = math::Atan2(m[2][0], m[2][2]);
        z = math::Atan2(m[0][1], m[1][1]);
    } else {
        // Within about 0.8 degrees of x = ±90, cos x nearly vanishes from the entries used above,
        // and y and z turn about the same axis. All of the turn goes to y: (90, 30, 10) reads back
        // as (90, 20, 0), the same rotation.
        y = math::Atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

glm::vec3 Transform::localEulerAngles() const { return EulerFromQuaternion(m_localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(QuaternionFromEuler(degrees)); }

// translate × rotate × scale written out: the rotation's columns scaled, the position last. The
// same numbers as the three products (a unit translation adds only zeros), a fifth of the work; every
// moving volume needs it every physics step.
glm::mat4 Transform::LocalMatrix() const {
    const glm::mat3 r = glm::mat3_cast(m_localRotation);
    return {glm::vec4(r[0] * m_localScale.x, 0.0f), glm::vec4(r[1] * m_localScale.y, 0.0f),
            glm::vec4(r[2] * m_localScale.z, 0.0f), glm::vec4(m_localPosition, 1.0f)};
}

const glm::mat4& Transform::CachedLocalMatrix() const {
    if (m_localDirty) {
        m_local = LocalMatrix();
        m_localDirty = false;
    }
    return m_local;
}

// Stops at the first clean transform, which relies on a clean transform having only clean
// ancestors.
void Transform::UpdateWorld() const {
    if (!m_worldDirty) return;
    if (m_parent) {
        m_parent->UpdateWorld();
        m_world = m_parent->m_world * CachedLocalMatrix();
        m_worldRotation = m_parent->m_worldRotation * m_localRotation;
        // A plain product per axis that ignores rotation: under a parent scaled (2, 1, 1), a child
        // turned 90 degrees about z still reports (2, 1, 1), though m_world stretches its y axis.
        m_worldScale = m_parent->m_worldScale * m_localScale;
    } else {
        m_world = CachedLocalMatrix();
        m_worldRotation = m_localRotation;
        m_worldScale = m_localScale;
    }
    m_worldDirty = false;
    // Each rebuild takes a new number, so an unchanged serial on a clean transform means an
    // unchanged world matrix.
    m_worldSerial = ++s_lastWorldSerial;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return m_world;
}

// Through the cached world matrix: recomputed only after this transform or one above it changed
// (physics asks this of every volume every step).
glm::vec3 Transform::TransformPoint(glm::vec3 p) const { return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.0f)); }
// Undoes the ancestors first, root downwards, then this transform's translation, rotation and
// scale. With position (10, 0, 0), scale 2 and no rotation, (14, 0, 0) gives (2, 0, 0).
glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    glm::vec3 inParent = m_parent ? m_parent->InverseTransformPoint(p) : p;
    return (glm::inverse(m_localRotation) * (inParent - m_localPosition)) / m_localScale;
}

// Needs just the parent's matrix, so reading a position leaves this transform's own cache alone.
glm::vec3 Transform::position() const { return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition; }
void Transform::SetPosition(glm::vec3 world) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    UpdateWorld();
    return m_worldRotation;
}
void Transform::SetRotation(glm::quat world) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * world : world);
}
glm::vec3 Transform::eulerAngles() const { return EulerFromQuaternion(rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(QuaternionFromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const {
    UpdateWorld();
    return m_worldScale;
}

// Multiplying on the right turns about the transform's own axes; on the left it would turn about
// the parent's.
void Transform::Rotate(glm::vec3 degrees) { SetLocalRotation(m_localRotation * QuaternionFromEuler(degrees)); }

void Transform::DetachFromParent() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    // Relies on a transform with a parent being listed in that parent's m_children; erasing keeps
    // the siblings' order.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    m_parent = nullptr;
    MarkWorldDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    ENGINE_ASSERT(!parent || (parent != this && !parent->IsChildOf(*this)),
                  "SetParent would make a loop: a transform cannot be parented under itself or its descendants");
    // World values and the active flag must be read before the detach, while the old parent still
    // counts.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();
    bool wasRoot = m_parent == nullptr;
    DetachFromParent();
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    // Not redundant: for a former root, DetachFromParent returns before marking anything.
    MarkWorldDirty();
    World::Current().ParentChanged(gameObject(), wasRoot);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // Divides by the scale's size, floored to avoid dividing by zero, then puts the sign back:
        // world 6 under parent -2 gives -3. A zero parent axis gives 0.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
    }
    gameObject().HierarchyActivationChanged(wasActive);
    // Comes last, so the hooks see the final placement and activity.
    NotifyParentChanged();
}

void Transform::NotifyParentChanged() {
    for (const auto& component : gameObject().components()) component->OnTransformParentChanged();
    for (Transform* child : m_children) child->NotifyParentChanged();
}

Transform& Transform::GetChild(int index) const {
    ENGINE_ASSERT(index >= 0 && index < childCount(), "GetChild index out of range: test childCount first");
    return *m_children[static_cast<std::size_t>(index)];
}

// Each part of "Arm/Hand" is looked up among direct children only, and the first match in sibling
// order wins. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->m_children)
            if (child->gameObject().name() == part) { next = child; break; }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(siblings.begin() + GetSiblingIndex());
    // Clamped after the removal, so the index counts positions without this transform: moving A to
    // 2 in A, B, C, D gives B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Any index past the end is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
