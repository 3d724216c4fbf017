/*
 * Replaces the global allocation operators so that each request raises one counter and, between
 * StartHeapTrace and StopHeapTrace, leaves its call stack in an array. Stacks stay raw addresses
 * until StopHeapTrace writes them, which keeps file work out of the traced stretch. The counter,
 * array and flags are plain globals without locks, so this relies on a single thread.
 */
#include "HeapCount.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::uint64_t s_allocations = 0;

constexpr int TRACE_DEPTH = 24;
constexpr int TRACE_MOST = 4096;  // stacks recorded in one frame; the rest are counted only
struct Stack {
    void* frames[TRACE_DEPTH];
    int depth;
};
// Static storage, since a growing container would call operator new from inside Record.
Stack s_stacks[TRACE_MOST];
int s_stackCount = 0;
bool s_tracing = false;
bool s_inTrace = false;  // backtrace itself may allocate (the first call loads the unwinder)

void Record() {
    // An allocation made by backtrace re-enters here and leaves at once instead of recursing; it
    // is still counted, as the counter rises before this call.
    if (!s_tracing || s_inTrace || s_stackCount == TRACE_MOST) return;
    s_inTrace = true;
    Stack& stack = s_stacks[s_stackCount++];
    stack.depth = backtrace(stack.frames, TRACE_DEPTH);
    s_inTrace = false;
}

void* Allocate(std::size_t size) {
    ++s_allocations;
    Record();
    // malloc(0) may return null, which would pass for exhaustion, so a zero size asks for one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    ++s_allocations;
    Record();
    std::size_t alignment = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment: 40 bytes at 32 become (40 + 31) / 32
    // * 32 = 64.
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
    throw std::bad_alloc();
}

const char* TraceFile() { return std::getenv("GAME_BENCH_HEAP_TRACE"); }
}  // namespace

std::uint64_t bench::HeapAllocations() { return s_allocations; }

bool bench::HeapTraceWanted() {
    static const bool s_wanted = TraceFile() != nullptr;
    return s_wanted;
}

void bench::StartHeapTrace() {
    s_stackCount = 0;
    s_tracing = true;
}

void bench::StopHeapTrace(bool keep, std::uint64_t frame) {
    s_tracing = false;
    if (!keep || s_stackCount == 0 || !TraceFile()) return;
    int fd = open(TraceFile(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    dprintf(fd, "# frame %llu\n\n", static_cast<unsigned long long>(frame));
    for (int i = 0; i < s_stackCount; ++i) {
        // Writes straight to the descriptor, where backtrace_symbols would malloc its result.
        backtrace_symbols_fd(s_stacks[i].frames, s_stacks[i].depth, fd);
        [[maybe_unused]] ssize_t written = write(fd, "\n", 1);
    }
    close(fd);
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// free accepts blocks from both malloc and aligned_alloc, so all the delete forms share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
