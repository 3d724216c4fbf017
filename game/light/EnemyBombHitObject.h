#pragma once
// EnemyBombHitObject: the hit area of a spotlight bomb. It reports its contacts through the run seam,
// and the stage controller attacks every ghost collider inside it with m_damage each physics step ("Avoid" and "Weak" colliders too:
// a bomb makes no difference between them).
#include "engine/core/Component.h"

namespace vellomir {

class EnemyBombHitObject : public engine::Component {
public:
    int damage() const { return m_damage; }
    void SetDamage(int damage) { m_damage = damage; }

    void OnTriggerEnter(const engine::TriggerContact& contact) override;
    void OnTriggerStay(const engine::TriggerContact& contact) override;
    void OnTriggerExit(const engine::TriggerContact& contact) override;

private:
    int m_damage = 0;
};

}  // namespace vellomir
