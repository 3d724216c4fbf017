#include "game/enemy/EnemyFamilyChild.h"

#include "game/enemy/EnemyFamilyBase.h"

namespace vellomir {

EnemyFamilyBase* EnemyFamilyChild::parent() const { return m_parent.Get(); }
void EnemyFamilyChild::SetParent(EnemyFamilyBase* parent) { m_parent = parent; }

void EnemyFamilyChild::Start() {
    if (EnemyFamilyBase* p = m_parent.Get()) m_center = glm::vec2(p->transform().localPosition());
    EnemyMoveCircle::Start();
}

// The orbit is worked out around the origin; the parent's place is added once every ghost has moved.
void EnemyFamilyChild::LateUpdate() {
    EnemyFamilyBase* p = m_parent.Get();
    if (m_isPreDeath || !m_isAction || !p) return;
    transform().SetLocalPosition(transform().localPosition() + p->transform().localPosition());
}

void EnemyFamilyChild::PrevDeath() {
    if (EnemyFamilyBase* p = m_parent.Get()) p->DeathChild(this);
}

}  // namespace vellomir
