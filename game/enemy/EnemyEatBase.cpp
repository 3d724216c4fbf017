#include "game/enemy/EnemyEatBase.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace vellomir {

void EnemyEatBase::Eat(EnemyBase* enemy) { Recovery(enemy); }

void EnemyEatBase::Recovery(EnemyBase* enemy) {
    EnemyBase::Recovery(enemy);
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        engine::Transform& t = renderer->transform();
        t.SetLocalScale(t.localScale() + m_addScale);
    }
    // The glow stays the glow's size.
    if (m_effect) m_effect->transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace vellomir
