/*
 * Folds a clock of two legs into a position between the two ends, and leaves that clock beyond the
 * round trip to mark a finished run.
 */
#include "game/ui_anim/UIPingPongPosAnim.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ui_anim/LoopTime.h"

namespace vellomir {

void UIPingPongPosAnim::Update() {
    const float roundTrip = m_totalTime * 2.0f;
    if (!m_isLoop && m_animTime > roundTrip) return;  // finished: stays where it stopped
    m_animTime += engine::Time::deltaTime();
    if (m_animTime > roundTrip) {
        // Returns before the position is written, so the object does not snap to m_startPos.
        if (!m_isLoop) return;
        m_animTime -= roundTrip;
    }
    transform().SetLocalPosition(glm::mix(m_startPos, m_endPos, PingPong01(m_animTime / m_totalTime)));
}

}  // namespace vellomir
