#pragma once
// RoutineScheduler: keeps every running routine with its owner and resumes the due ones.
// Routines are also indexed by owner, so stopping a component's routines (every deactivation and
// teardown does) costs what that component runs, not what the whole world runs. The books keep their
// memory (RoutineMemory, kept buffers), so starting and stopping routines allocates nothing once grown.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineMemory.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler();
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
    std::size_t OwnerCount() const { return m_ownerCount; }

    // The frame's routine pass: resumes every routine whose wait is over.
    void ResumeDue();

private:
    struct Entry {
        std::coroutine_handle<Routine::promise_type> coroutine;
        Handle owner;
        bool stopped = false;
    };
    // The routines of the owner in one object slot. The list's memory comes from the routine pools
    // and goes back to them when the list empties, so a slot no owner has used yet takes no heap.
    using OwnerIds = std::vector<std::uint64_t, routine_memory::Recycled<std::uint64_t>>;
    struct Owned {
        std::uint32_t generation = 0;
        OwnerIds ids;
    };
    Owned* OwnedBy(Handle owner);
    bool IsDue(const Routine::promise_type& promise) const;
    void Resume(std::uint64_t id);
    void MarkStopped(std::uint64_t id, Entry& entry);
    void Sweep();

    using Entries = std::map<std::uint64_t, Entry, std::less<>, routine_memory::Recycled<std::pair<const std::uint64_t, Entry>>>;
    Entries m_entries;  // by start order
    std::vector<Owned> m_byOwner;  // by the owner's object slot
    std::size_t m_ownerCount = 0;  // slots whose list is not empty
    std::vector<std::uint64_t> m_stopped;  // marked stopped, waiting for the sweep
    std::vector<std::uint64_t> m_batch;    // scratch of Sweep
    std::vector<std::uint64_t> m_due;      // scratch of ResumeDue, kept to spare an allocation a frame
    std::uint64_t m_nextId = 1;
    std::uint64_t m_running = 0;  // the routine being resumed now (0: none)
    bool m_sweeping = false;
};

}  // namespace engine
