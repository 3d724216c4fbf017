/*
 * Keeps freed blocks in one linked list per size class: Free pushes a block and Allocate pops the
 * latest one. Both find the list from the size alone, so a block must be freed with the size it
 * was allocated with.
 */
#include "engine/routine/RoutineMemory.h"

#include <array>

namespace engine::routine_memory {
namespace {

constexpr std::size_t GRAIN = 16;
constexpr std::size_t LARGEST = 2048;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool RECYCLE = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool RECYCLE = false;
#else
constexpr bool RECYCLE = true;
#endif
#else
constexpr bool RECYCLE = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

// Free blocks by size class; per thread, as routines run on the thread of their world.
thread_local std::array<FreeBlock*, LARGEST / GRAIN> t_free{};

// Sizes 1 to 16 give class 0, 17 gives 1 and 2048 gives 127, the last index. Size 0 would wrap
// around, so callers rule it out first.
std::size_t ClassOf(std::size_t size) { return (size + GRAIN - 1) / GRAIN - 1; }

}  // namespace

void* Allocate(std::size_t size) {
    if (!RECYCLE || size == 0 || size > LARGEST) return ::operator new(size);
    FreeBlock*& head = t_free[ClassOf(size)];
    // Allocated at the full size of the class, so any later request of that class fits.
    if (!head) return ::operator new((ClassOf(size) + 1) * GRAIN);
    FreeBlock* block = head;
    head = block->next;
    return block;
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!RECYCLE || size == 0 || size > LARGEST) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = t_free[ClassOf(size)];
    // The link is stored in the freed block itself, which needs no extra memory.
    head = new (block) FreeBlock{head};
}

}  // namespace engine::routine_memory
