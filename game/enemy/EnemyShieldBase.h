#pragma once
// EnemyShieldBase: raises a shield 0.2 s after the light reaches it and is immune while it is up
// (no damage, no glow, no number, no sound); the shield drops 0.2 s after the light leaves. So each
// time the light newly reaches it the player has 0.2 s to hurt it.
//
// Template layout: the body (first child, with its renderer) and, as the body's first child, the
// shield look, inactive while the shield is down.
#include "game/enemy/EnemyBase.h"

namespace vellomir {

class EnemyShieldBase : public EnemyBase {
public:
    static constexpr float SHIELD_TIME = 0.2f;  // seconds from the light's arrival or leaving

    bool isShield() const { return m_isShield; }

    void Start() override;
    void Damage(int damage) override;
    void StartDamage() override;
    void EndDamage() override;

protected:
    bool m_isShield = false;
    engine::RoutineHandle m_startShield;
    engine::RoutineHandle m_endShield;

private:
    engine::Routine RaiseShield();
    engine::Routine LowerShield();
    void ShowShield(bool isShield);
};

}  // namespace vellomir
