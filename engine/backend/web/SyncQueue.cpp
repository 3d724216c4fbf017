/*
 * Two flags carry the state: Finished clears the running one, then goes through Request again if a
 * write is waiting.
 */
#include "engine/backend/web/SyncQueue.h"

#include "engine/core/Log.h"

namespace engine {

void SyncQueue::Request() {
    if (m_running) {
        m_waiting = true;
        return;
    }
    // Set before m_start, so a write that ends at once can already call Finished.
    m_running = true;
    m_start();
}

void SyncQueue::Finished() {
    ENGINE_ASSERT(m_running, "SyncQueue::Finished without a running write: report each write's end once");
    m_running = false;
    if (!m_waiting) return;
    m_waiting = false;
    Request();
}

}  // namespace engine
