/*
 * Runs the shield on two separate delays, one started by StartDamage and one by EndDamage. Each
 * handle stays set while its delay runs, so repeated calls do not start a second one, and a change
 * of light does not cancel a delay already running.
 */
#include "game/enemy/EnemyShieldBase.h"

#include "game/enemy/EnemyLooks.h"

namespace vellomir {

void EnemyShieldBase::Start() {
    EnemyBase::Start();
    ShowShield(false);
}

void EnemyShieldBase::ShowShield(bool isShield) {
    SetBodyRendererEnabled(m_root.Get(), !isShield);
    SetBodyLookActive(m_root.Get(), isShield);
}

void EnemyShieldBase::StartDamage() {
    if (m_isShield) return;
    EnemyBase::StartDamage();
    if (!m_startShield) m_startShield = StartRoutine(RaiseShield());
}

// Calls the base EndDamage by name, because the override would start LowerShield and drop the new
// shield while still lit.
engine::Routine EnemyShieldBase::RaiseShield() {
    co_await engine::Seconds{SHIELD_TIME};
    m_isShield = true;
    ShowShield(true);
    // The light is still on it: the glow and the sound stop as if it had left.
    EnemyBase::EndDamage();
    m_startShield = {};
}

void EnemyShieldBase::Damage(int damage) {
    if (!m_isShield) EnemyBase::Damage(damage);
}

void EnemyShieldBase::EndDamage() {
    EnemyBase::EndDamage();
    if (!m_endShield) m_endShield = StartRoutine(LowerShield());
}

engine::Routine EnemyShieldBase::LowerShield() {
    co_await engine::Seconds{SHIELD_TIME};
    m_isShield = false;
    ShowShield(false);
    // Emptied at the end, so that the next EndDamage can start a new delay.
    m_endShield = {};
}

}  // namespace vellomir
