#pragma once
// RoutineScheduler: keeps every running routine with its owner and resumes the due ones.
// Routines are also indexed by owner, so stopping a component's routines (every deactivation and
// teardown does) costs what that component runs, not what the whole world runs.
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first wait; returns its handle (not running if it already ended).
    RoutineHandle Start(Routine routine, Handle owner);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(Handle owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const { return m_entries.size(); }
    // How many owners have routines on the books (running or stopped and not yet swept).
    std::size_t OwnerCount() const { return m_byOwner.size(); }

    // The frame's routine pass: resumes every routine whose wait is over.
    void ResumeDue();

private:
    struct Entry {
        std::coroutine_handle<Routine::promise_type> coroutine;
        Handle owner;
        bool stopped = false;
    };
    static std::uint64_t OwnerKey(Handle owner) { return (std::uint64_t{owner.index} << 32) | owner.generation; }
    bool IsDue(const Routine::promise_type& promise) const;
    void Resume(std::uint64_t id);
    void MarkStopped(std::uint64_t id, Entry& entry);
    void Sweep();

    std::map<std::uint64_t, Entry> m_entries;  // by start order
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> m_byOwner;  // owner key -> its ids
    std::vector<std::uint64_t> m_stopped;  // marked stopped, waiting for the sweep
    std::vector<std::uint64_t> m_due;      // scratch of ResumeDue, kept to spare an allocation a frame
    std::uint64_t m_nextId = 1;
    std::uint64_t m_running = 0;  // the routine being resumed now (0: none)
    bool m_sweeping = false;
};

}  // namespace engine
