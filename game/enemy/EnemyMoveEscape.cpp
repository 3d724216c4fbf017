/*
 * Adds a dash to EnemyMove through three phases: StartDamage turns Idle to Waiting, and
 * UpdateEscape counts one shared timer through Waiting and Dashing back to Idle.
 */
#include "game/enemy/EnemyMoveEscape.h"

#include "engine/core/Time.h"
#include "game/enemy/EnemyUtil.h"
#include "game/tuning/StageParamManager.h"

namespace vellomir {

void EnemyMoveEscape::SetData(const EnemyModel& model) {
    EnemyMove::SetData(model);
    m_escapeSpeed = GetParamFloat(model, 0);
    m_escapeTime = GetParamFloat(model, 1);
}

void EnemyMoveEscape::StartDamage() {
    EnemyMove::StartDamage();
    // Light during the wait or the dash neither restarts the timer nor stacks a second dash.
    if (m_escapePahse != Idle) return;
    m_escapePahse = Waiting;
    m_timer = StageParamManager::ENEMY_ESCAPE_WAIT_TIME;
}

void EnemyMoveEscape::Update() {
    if (m_isPreDeath) return;
    // This reaches the emptied UpdateMove, so the ghost moves just once a frame, below, with any
    // step UpdateEscape has just changed.
    EnemyMove::Update();
    UpdateEscape(engine::Time::deltaTime());
    EnemyUtil::UpdateMove(m_isAction, transform(), m_vec, m_orgVec);
    m_moveX = m_vec.x;
}

void EnemyMoveEscape::UpdateEscape(float dt) {
    if (m_escapePahse == Waiting) {
        m_timer -= dt;
        if (m_timer > 0.0f) return;
        m_isZero = false;
        if (m_vec == glm::vec3(0.0f)) {
            // Zero cannot be scaled up, so here m_escapeSpeed serves as the speed itself, not as a
            // factor.
            m_speed = m_escapeSpeed;
            updateRandVec();
            m_isZero = true;
        } else {
            m_vec *= m_escapeSpeed;
        }
        m_escapePahse = Dashing;
        m_timer = m_escapeTime;
    } else if (m_escapePahse == Dashing) {
        m_timer -= dt;
        if (m_timer > 0.0f) return;
        // Dividing the current step keeps any turn made while dashing: with factor 3, 0.1 became
        // 0.3, and a bounced -0.3 returns as -0.1.
        if (m_isZero) {
            m_vec = glm::vec3(0.0f);
            m_speed = 0.0f;
        } else {
            // A dash factor of 0 cannot be divided out; the full-speed step is the same direction.
            m_vec = m_escapeSpeed != 0.0f ? m_vec / m_escapeSpeed : m_orgVec;
        }
        m_escapePahse = Idle;
        m_timer = 0.0f;
    }
}

}  // namespace vellomir
