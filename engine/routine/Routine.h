#pragma once
// Routines: timed work written as C++20 coroutines.
//
//   Routine Blink() {
//       while (true) { Toggle(); co_await Seconds{0.5f}; }
//   }
//   m_blink = StartRoutine(Blink());   // runs to its first co_await at once
//
// Waits: NextFrame{} (the next frame's routine pass), Seconds{t} (game clock), WaitUntil{pred},
// WaitWhile{pred}, a RoutineHandle (until that routine ends) or another Routine (started as a child
// with the same owner, waited for). The scheduler resumes routines once per frame, after physics.
// warning: a routine dies with its owner (destroyed or deactivated) without resuming; locals that
// point at other objects must be Refs.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

struct NextFrame {};
struct Seconds { float value = 0.0f; };
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

// Names a started routine; stays valid (reading as not running) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : m_id(id) {}
    bool IsRunning() const;
    std::uint64_t Id() const { return m_id; }
    explicit operator bool() const { return IsRunning(); }

private:
    std::uint64_t m_id = 0;
};

class Routine {
public:
    enum class WaitKind { None, Frame, Time, Until, While, Routine };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double resumeAt = 0.0;            // Time: game clock
        std::uint64_t suspendedFrame = 0; // Frame: resume on a later frame only
        std::function<bool()> predicate;  // Until / While
        std::uint64_t awaitedRoutine = 0; // Routine
        std::uint64_t ownerSlot = 0;      // set by the scheduler, used to start children
        std::uint32_t ownerGeneration = 0;

        // Frames come from recycled blocks (RoutineMemory): starting a routine is routine in play.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(WaitUntil wait);
        std::suspend_always await_transform(WaitWhile wait);
        struct MaybeSuspend {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        MaybeSuspend await_transform(RoutineHandle handle);
        MaybeSuspend await_transform(Routine child);
    };

    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over (to the scheduler); this Routine is empty afterwards.
    std::coroutine_handle<promise_type> Release();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::coroutine_handle<promise_type> m_handle;
};

}  // namespace engine
