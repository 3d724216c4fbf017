#include "engine/routine/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Room in the frame's id lists for more routines than a stage runs at once, so that they do not grow
// in the middle of play the first time more routines run than ever before (a crowd grows them).
constexpr std::size_t ROUTINES_AT_ONCE = 256;
}  // namespace

RoutineScheduler::RoutineScheduler() {
    m_due.reserve(ROUTINES_AT_ONCE);
    m_stopped.reserve(ROUTINES_AT_ONCE);
    m_batch.reserve(ROUTINES_AT_ONCE);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& [id, entry] : m_entries) entry.coroutine.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Handle owner) {
    auto coroutine = routine.Release();
    ENGINE_ASSERT(coroutine, "StartRoutine with an empty Routine (already started or moved from)");
    // Set before the first resume, since the routine may start children there and they take their
    // owner from the promise.
    coroutine.promise().ownerSlot = owner.index;
    coroutine.promise().ownerGeneration = owner.generation;
    std::uint64_t id = m_nextId++;
    m_entries.emplace(id, Entry{coroutine, owner});
    if (owner.index >= m_byOwner.size()) m_byOwner.resize(owner.index + 1);
    Owned& owned = m_byOwner[owner.index];
    if (owned.generation != owner.generation) {
        // The slot's last owner is gone; its routines were stopped when it was torn down.
        if (!owned.ids.empty()) --m_ownerCount;
        owned.ids.clear();
        owned.generation = owner.generation;
    }
    if (owned.ids.empty()) ++m_ownerCount;
    owned.ids.push_back(id);
    Resume(id);
    // Clears away a routine that ended without waiting. When Start is called from inside another
    // routine this does nothing, and a later sweep does it.
    Sweep();
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = m_entries.find(handle.Id());
    if (it != m_entries.end()) MarkStopped(it->first, it->second);
    if (m_running == 0) Sweep();
}

RoutineScheduler::Owned* RoutineScheduler::OwnedBy(Handle owner) {
    if (owner.index >= m_byOwner.size()) return nullptr;
    Owned& owned = m_byOwner[owner.index];
    return owned.generation == owner.generation && !owned.ids.empty() ? &owned : nullptr;
}

void RoutineScheduler::StopOwnedBy(Handle owner) {
    if (Owned* owned = OwnedBy(owner))
        for (std::uint64_t id : owned->ids) MarkStopped(id, m_entries.at(id));
    if (m_running == 0) Sweep();
}

void RoutineScheduler::MarkStopped(std::uint64_t id, Entry& entry) {
    // Keeps an id from entering m_stopped twice; Sweep uses its lookup unchecked and would fail on
    // the second one.
    if (entry.stopped) return;
    entry.stopped = true;
    m_stopped.push_back(id);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = m_entries.find(handle.Id());
    return it != m_entries.end() && !it->second.stopped;
}

bool RoutineScheduler::IsDue(const Routine::promise_type& p) const {
    switch (p.waitKind) {
    case Routine::WaitKind::None: return true;
    case Routine::WaitKind::Frame: return Time::frameCount() > p.suspendedFrame;
    case Routine::WaitKind::Time:
        // A small tolerance so that 30 frames of 1/60 s reach a 0.5 s wait exactly.
        return Time::frameCount() > p.suspendedFrame && Time::timeAsDouble() + 1e-6 >= p.resumeAt;
    case Routine::WaitKind::Until: return Time::frameCount() > p.suspendedFrame && p.predicate();
    case Routine::WaitKind::While: return Time::frameCount() > p.suspendedFrame && !p.predicate();
    // No frame test here, so the pass order decides. If routine 5 awaits its child 6, 5 is checked
    // first and goes on in the pass after 6 ends; if it awaits routine 4, it can go on in the same
    // pass.
    case Routine::WaitKind::Routine: return !IsRunning(RoutineHandle(p.awaitedRoutine));
    }
    return true;
}

void RoutineScheduler::Resume(std::uint64_t id) {
    auto it = m_entries.find(id);
    if (it == m_entries.end() || it->second.stopped) return;
    auto coroutine = it->second.coroutine;
    // Resumes nest when a routine starts another, so the outer id is restored afterwards and
    // sweeping stays blocked until the outermost one returns.
    std::uint64_t outer = m_running;
    m_running = id;
    coroutine.promise().waitKind = Routine::WaitKind::None;
    coroutine.resume();
    m_running = outer;
    // The frame and its entry still exist even if the routine stopped itself, because no sweep
    // could run during the resume.
    if (coroutine.done()) MarkStopped(id, m_entries.at(id));
}

void RoutineScheduler::ResumeDue() {
    // Snapshot the ids: routines started during the pass wait for the next frame.
    std::vector<std::uint64_t> ids;
    ids.swap(m_due);
    ids.clear();
    for (auto& [id, entry] : m_entries) ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto it = m_entries.find(id);
        // Looked up afresh, as a routine resumed earlier in this pass may have stopped this one.
        if (it == m_entries.end() || it->second.stopped) continue;
        if (IsDue(it->second.coroutine.promise())) Resume(id);
    }
    m_due.swap(ids);
    Sweep();
}

void RoutineScheduler::Sweep() {
    // m_sweeping turns away nested calls made by a frame's destructors; what they stop lands in
    // m_stopped and the outer loop picks it up.
    if (m_running != 0 || m_sweeping || m_stopped.empty()) return;  // never destroy a frame that is executing
    m_sweeping = true;
    // A frame's destructors may stop more routines: sweep until none is left, each batch in start order.
    std::vector<std::uint64_t>& batch = m_batch;
    while (!m_stopped.empty()) {
        // Swapped out so that destructors can append to m_stopped without disturbing the list
        // being walked.
        batch.swap(m_stopped);
        std::sort(batch.begin(), batch.end());
        for (std::uint64_t id : batch) {
            auto it = m_entries.find(id);
            auto coroutine = it->second.coroutine;
            if (Owned* owned = OwnedBy(it->second.owner)) {
                std::erase(owned->ids, id);
                if (owned->ids.empty()) {
                    --m_ownerCount;
                    // Swapping with an empty temporary gives the memory back; clear() would keep
                    // it.
                    OwnerIds().swap(owned->ids);
                }
            }
            // The entry goes before the frame does, so code run by the frame's destructors no
            // longer finds this routine in the books.
            m_entries.erase(it);
            coroutine.destroy();
        }
        batch.clear();
    }
    m_sweeping = false;
}

}  // namespace engine
