#include "engine/base/small_pool.h"

#include <array>
#include <cstddef>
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
  std::size_t reserved = 0;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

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
    sized.unused = static_cast<std::byte*>(::operator new(kChunkBytes));
    sized.end = sized.unused + kChunkBytes;
    pool.reserved += kChunkBytes;
  }
  return std::exchange(sized.unused, sized.unused + blockBytes);
}

void SmallPool::Free(void* block, std::size_t size) {
  if (!block) return;
  if (kHeapIsChecked || size > kLargest) return ::operator delete(block);
  SizeClass& sized = ThePool().classes[ClassOf(size)];
  sized.free = new (block) FreeBlock{sized.free};
}

std::size_t SmallPool::Reserved() { return ThePool().reserved; }

}  // namespace vlmr
