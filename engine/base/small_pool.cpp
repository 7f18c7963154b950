#include "engine/base/small_pool.h"

#include <sys/mman.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace vlmr {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapIsChecked = true;
#elif defined(__has_feature)
constexpr bool kHeapIsChecked = __has_feature(address_sanitizer);
#else
constexpr bool kHeapIsChecked = false;
#endif

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kCacheLine = 64;
// Chunks are cut from regions of the size of a large page, which the system is asked to use: a walk
// over thousands of objects then needs few address translations.
constexpr std::size_t kRegionBytes = 2 * 1024 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// All blocks of one size.
struct SizeClass {
  FreeBlock* free = nullptr;
  std::byte* unused = nullptr;  // The rest of the newest chunk.
  std::byte* end = nullptr;
};

// Trivially destroyed, so that it outlives whatever is freed during the program's exit.
struct Pool {
  std::array<SizeClass, kLargest / kStep> classes;
  std::byte* region = nullptr;  // The rest of the newest region.
  std::byte* regionEnd = nullptr;
  std::size_t reserved = 0;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

// A region aligned to its size, so that it can be one large page.
std::byte* NewRegion() {
  void* mapped =
      mmap(nullptr, 2 * kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* start = static_cast<std::byte*>(mapped);
  const std::size_t head =
      (kRegionBytes - reinterpret_cast<std::uintptr_t>(start) % kRegionBytes) % kRegionBytes;
  if (head > 0) munmap(start, head);
  munmap(start + head + kRegionBytes, kRegionBytes - head);
#ifdef MADV_HUGEPAGE
  madvise(start + head, kRegionBytes, MADV_HUGEPAGE);
#endif
  return start + head;
}

std::byte* NewChunk(Pool& pool) {
  if (pool.region == pool.regionEnd) {
    pool.region = NewRegion();
    pool.regionEnd = pool.region + kRegionBytes;
    pool.reserved += kRegionBytes;
  }
  return std::exchange(pool.region, pool.region + kChunkBytes);
}

// Chunks start on a multiple of their size, so a block that is a multiple of the alignment is
// aligned.
bool IsPooled(std::size_t size, std::align_val_t alignment) {
  const auto bytes = static_cast<std::size_t>(alignment);
  return !kHeapIsChecked && size <= kLargest && bytes <= kCacheLine && size % bytes == 0;
}

}  // namespace

void* SmallPool::Allocate(std::size_t size) {
  if (kHeapIsChecked || size > kLargest) return ::operator new(size);
  Pool& pool = ThePool();
  SizeClass& sized = pool.classes[ClassOf(size)];
  if (FreeBlock* block = sized.free) {
    sized.free = block->next;
    return block;
  }
  const std::size_t blockBytes = (ClassOf(size) + 1) * kStep;
  if (static_cast<std::size_t>(sized.end - sized.unused) < blockBytes) {
    sized.unused = NewChunk(pool);
    sized.end = sized.unused + kChunkBytes;
  }
  return std::exchange(sized.unused, sized.unused + blockBytes);
}

void SmallPool::Free(void* block, std::size_t size) {
  if (!block) return;
  if (kHeapIsChecked || size > kLargest) return ::operator delete(block);
  SizeClass& sized = ThePool().classes[ClassOf(size)];
  sized.free = new (block) FreeBlock{sized.free};
}

void* SmallPool::Allocate(std::size_t size, std::align_val_t alignment) {
  return IsPooled(size, alignment) ? Allocate(size) : ::operator new(size, alignment);
}

void SmallPool::Free(void* block, std::size_t size, std::align_val_t alignment) {
  if (IsPooled(size, alignment)) return Free(block, size);
  ::operator delete(block, alignment);
}

std::size_t SmallPool::Reserved() { return ThePool().reserved; }

}  // namespace vlmr
