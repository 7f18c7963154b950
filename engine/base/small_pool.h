// Memory for the small objects that walks visit every frame, such as scene objects and components.
// Blocks of one size sit side by side, in the order in which they were first handed out, away from
// other kinds of data: a walk over thousands of them reads memory nearly straight through and
// fetches little that it does not use.
//
//   class Thing : public Pooled { ... };  // new Thing and delete thing use the pool.
//
// For the game's thread only. Freed blocks serve the next request of their size; the pool never
// gives memory back. Large blocks, and all of them in builds that check memory, come from the
// general heap.
#pragma once

#include <cstddef>
#include <new>

namespace vlmr {

class SmallPool {
 public:
  // At least 16 bytes aligned.
  static void* Allocate(std::size_t size);
  // The size must be the one asked for.
  static void Free(void* block, std::size_t size);
  // A size that is a multiple of the alignment, up to that of a cache line, comes from the pool.
  static void* Allocate(std::size_t size, std::align_val_t alignment);
  static void Free(void* block, std::size_t size, std::align_val_t alignment);

  // Bytes taken from the system so far, in use or not; none where the heap is checked.
  static std::size_t Reserved();
};

// A base whose objects, and those of the classes derived from it, come from the pool when made
// with new.
struct Pooled {
  static void* operator new(std::size_t size) { return SmallPool::Allocate(size); }
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    return SmallPool::Allocate(size, alignment);
  }
  static void operator delete(void* block, std::size_t size) { SmallPool::Free(block, size); }
  static void operator delete(void* block, std::size_t size, std::align_val_t alignment) {
    SmallPool::Free(block, size, alignment);
  }
};

// For the short arrays that such objects hold.
template <typename T>
struct PoolAllocator {
  static_assert(alignof(T) <= 16);
  using value_type = T;

  PoolAllocator() = default;
  template <typename U>
  PoolAllocator(const PoolAllocator<U>& /*other*/) {}  // NOLINT: as the standard allocator does

  T* allocate(std::size_t count) { return static_cast<T*>(SmallPool::Allocate(count * sizeof(T))); }
  void deallocate(T* values, std::size_t count) { SmallPool::Free(values, count * sizeof(T)); }
  bool operator==(const PoolAllocator& /*other*/) const { return true; }
};

}  // namespace vlmr
