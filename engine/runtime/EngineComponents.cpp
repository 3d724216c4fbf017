#include "engine/animation/Animation.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Register<Animation>("Animation");
    ComponentRegistry::Register<SphereCollider>("SphereCollider")
        .Field("m_center", &SphereCollider::m_center)
        .Field("m_radius", &SphereCollider::m_radius);
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider")
        .Field("m_center", &CapsuleCollider::m_center)
        .Field("m_radius", &CapsuleCollider::m_radius)
        .Field("m_height", &CapsuleCollider::m_height)
        .Field("m_direction", &CapsuleCollider::m_direction);
}

}  // namespace engine
