#pragma once
// HeapCount: how many times this process has asked the heap for memory (operator new), counted by
// the replacement operators in HeapCount.cpp. Single-threaded benchmarks diff it around a frame.
#include <cstdint>

namespace bench {

std::uint64_t HeapAllocations();

}  // namespace bench
