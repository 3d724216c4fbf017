#pragma once
// RoutineMemory: recycled blocks for routines' coroutine frames and the scheduler's books. Play starts
// and ends routines all the time (every hit on a ghost starts one); once the pools have grown to the
// most routines alive at once, starting and ending one asks the heap for nothing. Blocks are kept by
// size (rounded up to 16 bytes, up to 2 KiB; larger ones go to the heap) and never handed back.
// Under AddressSanitizer every block comes from the heap, so a use after free is still caught.
#include <cstddef>
#include <new>

namespace engine::routine_memory {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

// An allocator for the scheduler's containers (one element at a time: map nodes).
template <class T>
struct Recycled {
    using value_type = T;
    Recycled() = default;
    template <class U>
    Recycled(const Recycled<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { Free(p, n * sizeof(T)); }
    template <class U>
    friend bool operator==(const Recycled&, const Recycled<U>&) { return true; }
};

}  // namespace engine::routine_memory
