#pragma once
// HeapCount: how many times this process has asked the heap for memory (operator new), counted by
// the replacement operators in HeapCount.cpp. Single-threaded benchmarks diff it around a frame.
//
// HeapTrace: where those allocations come from. With GAME_BENCH_HEAP_TRACE=FILE in the environment,
// a benchmark records the call stack of each allocation of the frames it chooses and appends those
// of the frames it keeps to FILE, each under a "# frame N" line (one stack a block, blank lines
// between; symbolise the "(+0x…)" offsets with `addr2line -f -C -e build/release/bench/game_bench`).
#include <cstdint>

namespace bench {

std::uint64_t HeapAllocations();

// Whether GAME_BENCH_HEAP_TRACE names a file.
bool HeapTraceWanted();
// Records the stacks of the allocations from now on (at most a few thousand a frame).
void StartHeapTrace();
// Stops recording; when keep is true, appends "# frame N" and the recorded stacks to the file.
void StopHeapTrace(bool keep, std::uint64_t frame);

}  // namespace bench
