/*
 * Gets, grows and returns whole pages through the Linux memory calls.
 */
#include "engine/base/append_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

namespace vlmr {

void* ResizePages(void* pages, std::size_t& bytes, std::size_t wanted) {
  static const auto kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // Rounding up below would overflow past this limit.
  if (wanted > std::numeric_limits<std::size_t>::max() - kPage) throw std::bad_alloc();
  // With pages of 4096 bytes, 5000 become 8192; 0 still gives one page, since mmap refuses an
  // empty length.
  const std::size_t size = std::max<std::size_t>((wanted + kPage - 1) / kPage * kPage, kPage);
  void* moved = pages == nullptr ? mmap(nullptr, size, PROT_READ | PROT_WRITE,
                                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                 : mremap(pages, bytes, size, MREMAP_MAYMOVE);
  if (moved == MAP_FAILED) throw std::bad_alloc();
  bytes = size;
  return moved;
}

void FreePages(void* pages, std::size_t bytes) noexcept { munmap(pages, bytes); }

}  // namespace vlmr
