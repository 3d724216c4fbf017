#include "engine/routine/Scheduler.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& [id, entry] : m_entries) entry.coroutine.destroy();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Handle owner) {
    auto coroutine = routine.Release();
    ENGINE_ASSERT(coroutine, "StartRoutine with an empty Routine (already started or moved from)");
    coroutine.promise().ownerSlot = owner.index;
    coroutine.promise().ownerGeneration = owner.generation;
    std::uint64_t id = m_nextId++;
    m_entries.emplace(id, Entry{coroutine, owner});
    Resume(id);
    Sweep();
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = m_entries.find(handle.Id());
    if (it != m_entries.end()) it->second.stopped = true;
    if (m_running == 0) Sweep();
}

void RoutineScheduler::StopOwnedBy(Handle owner) {
    for (auto& [id, entry] : m_entries)
        if (entry.owner == owner) entry.stopped = true;
    if (m_running == 0) Sweep();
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
    case Routine::WaitKind::Routine: return !IsRunning(RoutineHandle(p.awaitedRoutine));
    }
    return true;
}

void RoutineScheduler::Resume(std::uint64_t id) {
    auto it = m_entries.find(id);
    if (it == m_entries.end() || it->second.stopped) return;
    auto coroutine = it->second.coroutine;
    std::uint64_t outer = m_running;
    m_running = id;
    coroutine.promise().waitKind = Routine::WaitKind::None;
    coroutine.resume();
    m_running = outer;
    if (coroutine.done()) m_entries.at(id).stopped = true;
}

void RoutineScheduler::ResumeDue() {
    // Snapshot the ids: routines started during the pass wait for the next frame.
    std::vector<std::uint64_t> ids;
    ids.reserve(m_entries.size());
    for (auto& [id, entry] : m_entries) ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto it = m_entries.find(id);
        if (it == m_entries.end() || it->second.stopped) continue;
        if (IsDue(it->second.coroutine.promise())) Resume(id);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (m_running != 0 || m_sweeping) return;  // never destroy a frame that is executing
    m_sweeping = true;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.stopped) {
            auto coroutine = it->second.coroutine;
            it = m_entries.erase(it);
            coroutine.destroy();
        } else {
            ++it;
        }
    }
    m_sweeping = false;
}

}  // namespace engine
