/*
 * Runs the picture swap as a routine beside the inherited movement, from Start until PrevDeath
 * stops it with m_obj1 showing.
 */
#include "game/enemy/EnemyEatMove.h"

namespace vellomir {

void EnemyEatMove::Start() {
    SlowingMover::Start();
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
        // Either picture may have gone during the wait, so both are checked again before
        // ShowPicture uses them.
        if (!m_obj1 || !m_obj2) co_return;
        ShowPicture(true);
        co_await engine::Seconds{ANIM_TIME};
        if (!m_obj1 || !m_obj2) co_return;
    }
}

void EnemyEatMove::PrevDeath() {
    if (!m_UpdateAnim) return;
    if (m_obj1 && m_obj2) ShowPicture(false);
    StopRoutine(m_UpdateAnim);
}

}  // namespace vellomir
