/*
 * Keeps one owner pointer between events and turns its state into one sample per frame. Events
 * change the state at once, except that a release or cancel may wait in a pending flag until
 * Sample has reported it.
 */
#include "engine/backend/sdl/PointerTracker.h"

namespace engine {

void PointerTracker::Press(std::int64_t pointer, glm::vec2 outputPoint, const PixelRect& area) {
    if (m_owner || !Contains(area, outputPoint)) return;  // second fingers and the bars do nothing
    m_owner = pointer;
    m_position = outputPoint;
    m_down = true;
    m_pressReported = false;
    m_releasePending = false;
}

void PointerTracker::Move(std::int64_t pointer, glm::vec2 outputPoint) {
    // With no owner, any pointer may move the position, so a hovering mouse is followed.
    if (!m_owner || *m_owner == pointer) m_position = outputPoint;
}

void PointerTracker::Release(std::int64_t pointer, glm::vec2 outputPoint) {
    if (!m_owner || *m_owner != pointer) return;
    m_position = outputPoint;
    m_owner.reset();
    // No sample has shown this press yet, so m_down stays set until the next Sample.
    if (m_down && !m_pressReported) {
        m_releasePending = true;
    } else {
        m_down = false;
    }
}

void PointerTracker::Cancel() {
    if (!m_owner && !m_down) return;
    m_owner.reset();
    // A cancel is reported just when a press was still down, and it replaces a waiting release.
    m_cancelPending = m_down;
    m_releasePending = false;
}

PointerSample PointerTracker::Sample(const PixelRect& area) {
    PointerSample sample;
    sample.position = ToGamePoint(m_position, area);
    if (m_cancelPending) {
        sample.cancelled = true;
        m_cancelPending = false;
        m_down = false;
        return sample;
    }
    // The frame that saw the press reports it down even when the release came in the same frame.
    sample.down = m_down;
    // From here on a release can clear m_down directly.
    m_pressReported = m_down;
    if (m_releasePending) {
        m_releasePending = false;
        m_down = false;
    }
    return sample;
}

}  // namespace engine
