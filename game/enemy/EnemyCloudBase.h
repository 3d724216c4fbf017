#pragma once
// EnemyCloudBase: lit without a break for Param 0 seconds, the cloud changes form and opens its
// weak eye; from then on every physics step in which the light covers both its body and the eye
// deals Param 1 times the damage. Losing the light closes the eye again.
//
// Template layout: the body (first child) wears the normal form; the body's first child, an object
// named "Weak", wears the changed form and carries the eye's sphere collider (off until the change).
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyCloudBase : public EnemyBase {
public:
    bool isChange() const { return m_isChange; }
    bool isWeek() const { return m_isWeek; }

    void SetData(const EnemyModel& model) override;
    void Damage(int damage) override;
    void StartDamage() override;
    void EndDamage() override;
    void StartWeak() override;
    void DamageWeak() override;
    void EndWeak() override;

protected:
    float m_changeTime = 0.0f;  // seconds lit before the change
    float m_damageScale = 1.0f;  // damage factor while the eye is lit (the base's pulse has another field)
    bool m_isChange = false;
    bool m_isWeek = false;
    engine::RoutineHandle m_upateDamage;
    engine::Ref<engine::Renderer> m_firstRenderer;
    engine::Ref<engine::Renderer> m_secondRenderer;
    engine::Ref<engine::SphereCollider> m_secondCollider;

private:
    engine::Routine ChangeForm();
    void ShowForm(bool isChanged);
};

}  // namespace vellomir
