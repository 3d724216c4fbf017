/*
 * Runs the cloud's two forms on two conditions: how long the light has stayed on the body, and
 * whether it touches the eye. StartDamage begins a countdown that opens the eye's collider, and
 * EndDamage cancels it and closes the eye. Damage is scaled only while both flags hold.
 */
#include "game/enemy/EnemyCloudBase.h"

#include "engine/core/Log.h"
#include "game/enemy/EnemyLooks.h"

namespace vellomir {

void EnemyCloudBase::SetData(const EnemyModel& model) {
    EnemyBase::SetData(model);
    m_changeTime = GetParamFloat(model, 0);
    m_damageScale = GetParamFloat(model, 1);
    m_isChange = m_isWeek = false;
    // The body is looked up here if m_root is still empty, because both forms' renderers are
    // reached through it.
    if (!m_root && transform().childCount() > 0) m_root = &transform().GetChild(0);
    m_firstRenderer = m_root ? m_root->gameObject().GetComponent<engine::Renderer>() : nullptr;
    engine::GameObject* second = BodyLook(m_root.Get());
    m_secondRenderer = second ? second->GetComponent<engine::Renderer>() : nullptr;
    m_secondCollider = second ? second->GetComponent<engine::SphereCollider>() : nullptr;
    ShowForm(false);
}

void EnemyCloudBase::ShowForm(bool isChanged) {
    if (m_firstRenderer) m_firstRenderer->SetEnabled(!isChanged);
    if (m_secondRenderer) m_secondRenderer->SetEnabled(isChanged);
    if (m_secondCollider) m_secondCollider->SetEnabled(isChanged);
}

void EnemyCloudBase::StartDamage() {
    EnemyBase::StartDamage();
    // Stops a countdown still running, so two can never overlap and change the form early.
    StopRoutine(m_upateDamage);
    m_upateDamage = StartRoutine(ChangeForm());
}

engine::Routine EnemyCloudBase::ChangeForm() {
    co_await engine::Seconds{m_changeTime};
    m_isChange = true;
    ShowForm(true);
    m_upateDamage = {};
}

void EnemyCloudBase::StartWeak() { m_isWeek = true; }
void EnemyCloudBase::DamageWeak() { m_isWeek = true; }
void EnemyCloudBase::EndWeak() { m_isWeek = false; }

void EnemyCloudBase::Damage(int damage) {
    if (m_isChange && m_isWeek) {
        // The fraction is cut off: 5 damage at a factor of 1.5 deals 7.
        damage = static_cast<int>(static_cast<float>(damage) * m_damageScale);
        engine::Log::Debug("Scale!!!");
    } else {
        engine::Log::Debug("Not!!!");
    }
    EnemyBase::Damage(damage);
}

void EnemyCloudBase::EndDamage() {
    EnemyBase::EndDamage();
    // Otherwise a pending countdown would open the eye after the light has gone.
    StopRoutine(m_upateDamage);
    m_isChange = false;
    ShowForm(false);
}

}  // namespace vellomir
