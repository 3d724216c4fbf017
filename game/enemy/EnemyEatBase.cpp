#include "game/enemy/EnemyEatBase.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace vellomir {
namespace {

// Every picture in the subtree grows, inactive ones too, in GetComponentsInChildren's order, without
// making a list (eating is play).
void Grow(engine::Transform& node, glm::vec3 add) {
    for (const auto& component : node.gameObject().components())
        if (auto* renderer = dynamic_cast<engine::Renderer*>(component.get())) {
            engine::Transform& t = renderer->transform();
            t.SetLocalScale(t.localScale() + add);
        }
    for (engine::Transform* child : node.children()) Grow(*child, add);
}

}  // namespace

void EnemyEatBase::Eat(EnemyBase* enemy) { Recovery(enemy); }

void EnemyEatBase::Recovery(EnemyBase* enemy) {
    EnemyBase::Recovery(enemy);
    Grow(transform(), m_addScale);
    // The glow stays the glow's size.
    if (m_effect) m_effect->transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace vellomir
