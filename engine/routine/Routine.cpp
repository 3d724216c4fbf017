/*
 * Turns each co_await into a note in the coroutine's promise: what kind of wait it is and the
 * time, frame, predicate or routine it depends on. The coroutine then suspends and control returns
 * to the scheduler, which reads the note later to decide when to resume. The Routine object owns
 * the frame until Release hands it over.
 */
#include "engine/routine/Routine.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/RoutineMemory.h"
#include "engine/routine/Scheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    // The order matters: the world is asked only if there is one, so a handle that outlives its
    // world simply reads as not running.
    return m_id != 0 && World::HasCurrent() && World::Current().Routines().IsRunning(*this);
}

void* Routine::promise_type::operator new(std::size_t size) { return routine_memory::Allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { routine_memory::Free(frame, size); }

void Routine::promise_type::unhandled_exception() {
    Log::Error("a routine threw an exception; routines must not throw");
    std::abort();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    waitKind = WaitKind::Frame;
    suspendedFrame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    waitKind = WaitKind::Time;
    resumeAt = Time::timeAsDouble() + wait.value;
    // The frame is noted as well as the time, so even Seconds{0} waits for a later frame.
    suspendedFrame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    waitKind = WaitKind::Until;
    predicate = std::move(wait.predicate);
    suspendedFrame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile wait) {
    waitKind = WaitKind::While;
    predicate = std::move(wait.predicate);
    suspendedFrame = Time::frameCount();
    return {};
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(RoutineHandle handle) {
    // Ready means no suspension: the routine runs straight on when the awaited one has already
    // ended.
    if (!handle.IsRunning()) return {true};
    waitKind = WaitKind::Routine;
    awaitedRoutine = handle.Id();
    return {false};
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(Routine child) {
    // The scheduler filled these in before the first resume, so the child gets the same owner and
    // stops with it.
    Handle owner{static_cast<std::uint32_t>(ownerSlot), ownerGeneration};
    // Start runs the child at once, inside this co_await. If it ends without waiting, the overload
    // below finds it not running and the parent continues immediately.
    RoutineHandle started = World::Current().Routines().Start(std::move(child), owner);
    return await_transform(started);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

// Leaving null behind keeps the destructor from destroying a frame that now belongs to the caller.
std::coroutine_handle<Routine::promise_type> Routine::Release() { return std::exchange(m_handle, nullptr); }

}  // namespace engine
