#pragma once
// SyncQueue: one write of the data folder to lasting storage at a time. A request while a write
// runs is kept, and requests in between are one: when the write ends, a single new one starts, so
// the last change always reaches storage and two writes never overlap.
#include <functional>

namespace engine {

class SyncQueue {
public:
    // start begins one asynchronous write; its end must be reported with Finished.
    explicit SyncQueue(std::function<void()> start) : m_start(std::move(start)) {}

    // Starts a write now when none runs, else once the running one has finished.
    void Request();
    // The running write ended (well or not): starts the kept request, if any.
    void Finished();
    bool running() const { return m_running; }
    bool waiting() const { return m_waiting; }

private:
    std::function<void()> m_start;
    bool m_running = false;
    bool m_waiting = false;
};

}  // namespace engine
