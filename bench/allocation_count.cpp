// Replaces operator new in the benchmark program, in order to count its uses. The array and
// non-throwing forms go through this one.
#include <cstdlib>
#include <new>

#include "bench/frame_meter.h"

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t vlmr::AllocationCount() { return allocations; }

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
