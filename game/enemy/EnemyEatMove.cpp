#include "game/enemy/EnemyEatMove.h"

#include "game/enemy/EnemyUtil.h"

namespace vellomir {

void EnemyEatMove::SetData(const EnemyModel& model) {
    EnemyEatBase::SetData(model);
    m_speed = static_cast<float>(model.Speed);
}

void EnemyEatMove::Start() {
    EnemyEatBase::Start();
    updateRandVec();
    m_UpdateAnim = StartRoutine(Flap());
}

void EnemyEatMove::ShowPicture(bool isOpen) {
    m_obj1->SetEnabled(!isOpen);
    m_obj2->SetEnabled(isOpen);
}

engine::Routine EnemyEatMove::Flap() {
    if (!m_obj1 || !m_obj2) co_return;
    while (true) {
        ShowPicture(false);
        co_await engine::Seconds{ANIM_TIME};
        if (!m_obj1 || !m_obj2) co_return;
        ShowPicture(true);
        co_await engine::Seconds{ANIM_TIME};
        if (!m_obj1 || !m_obj2) co_return;
    }
}

void EnemyEatMove::Update() {
    if (m_isPreDeath) return;
    EnemyEatBase::Update();
    UpdateMove();
    m_moveX = m_vec.x;
}

void EnemyEatMove::StartDamage() {
    EnemyEatBase::StartDamage();
    SetVecStartDamage();
}

void EnemyEatMove::EndDamage() {
    EnemyEatBase::EndDamage();
    SetVecEndDamage();
}

void EnemyEatMove::PrevDeath() {
    if (!m_UpdateAnim) return;
    if (m_obj1 && m_obj2) ShowPicture(false);
    StopRoutine(m_UpdateAnim);
}

void EnemyEatMove::updateRandVec() { m_vec = m_orgVec = EnemyUtil::GetMoveRandVec(m_speed); }
void EnemyEatMove::UpdateMove() { EnemyUtil::UpdateMove(m_isAction, transform(), m_vec, m_orgVec); }
void EnemyEatMove::SetVecStartDamage() { m_vec *= m_damageSpeed; }
void EnemyEatMove::SetVecEndDamage() { m_vec = m_orgVec; }

}  // namespace vellomir
