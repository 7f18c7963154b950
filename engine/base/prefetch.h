// Asks for memory ahead of its use. A walk over thousands of objects spends most of its time in
// waiting for memory, unless it does this some steps early.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vlmr {

// So many bytes, after those skipped, wherever in a cache line they start. The address need not be
// valid.
template <std::size_t kBytes>
void Prefetch(const void* thing, std::size_t skip = 0) {
  constexpr std::size_t kCacheLine = 64;
  const auto start = reinterpret_cast<std::uintptr_t>(thing) + skip;
  for (std::size_t offset = 0; offset < kBytes + kCacheLine - alignof(void*);
       offset += kCacheLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(start + offset));
  }
}

}  // namespace vlmr
