#pragma once
// RoutineScheduler: keeps every running routine with its owner and resumes the due ones.
#include <map>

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

    // The frame's routine pass: resumes every routine whose wait is over.
    void ResumeDue();

private:
    struct Entry {
        std::coroutine_handle<Routine::promise_type> coroutine;
        Handle owner;
        bool stopped = false;
    };
    bool IsDue(const Routine::promise_type& promise) const;
    void Resume(std::uint64_t id);
    void Sweep();

    std::map<std::uint64_t, Entry> m_entries;  // by start order
    std::uint64_t m_nextId = 1;
    std::uint64_t m_running = 0;  // the routine being resumed now (0: none)
    bool m_sweeping = false;
};

}  // namespace engine
