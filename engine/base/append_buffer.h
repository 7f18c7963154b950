// A growing array of plain values that is filled again every frame, such as the vertices of a
// picture. Appending costs a few instructions: the room is not set before it is written, and the
// memory is kept when the buffer is cleared. The buffer holds pages of its own, which the system
// moves to a larger place as it grows, so that its values are never copied: a frame that draws
// more than any before it would otherwise spend milliseconds copying megabytes into fresh pages.
// The general allocator would move them only for blocks above a size that it raises as large
// blocks are freed.
//
//   buffer.Clear();
//   std::ranges::copy(corners, buffer.Extend(4).begin());
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <type_traits>

namespace vlmr {

// Anonymous pages that hold at least `wanted` bytes, the `bytes` held at `pages` moved into them
// without a copy; `bytes` becomes their size. With no pages yet, new ones. Throws std::bad_alloc.
void* ResizePages(void* pages, std::size_t& bytes, std::size_t wanted);
void FreePages(void* pages, std::size_t bytes) noexcept;

template <typename T>
  requires std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T> &&
           (alignof(T) <= alignof(std::max_align_t))
class AppendBuffer {
 public:
  AppendBuffer() = default;
  AppendBuffer(const AppendBuffer&) = delete;
  AppendBuffer& operator=(const AppendBuffer&) = delete;
  ~AppendBuffer() {
    if (_values != nullptr) FreePages(_values, _bytes);
  }

  // Room for so many values at the end, to be written before they are read.
  std::span<T> Extend(std::size_t count) {
    if (_size + count > _capacity) [[unlikely]]
      Reserve(std::max(2 * _capacity, _size + count));
    T* room = _values + _size;
    _size += count;
    return {room, count};
  }
  void Append(std::span<const T> values) {
    if (!values.empty())
      std::memcpy(Extend(values.size()).data(), values.data(), values.size_bytes());
  }
  // A count known when compiling.
  template <std::size_t kCount>
  void Append(std::span<const T, kCount> values) {
    std::memcpy(Extend(kCount).data(), values.data(), kCount * sizeof(T));
  }
  void Clear() { _size = 0; }

  std::size_t Size() const { return _size; }
  const T* Data() const { return _values; }
  operator std::span<const T>() const { return {Data(), _size}; }  // NOLINT: a view of it

 private:
  void Reserve(std::size_t capacity) {
    if (capacity > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_alloc();
    _values = static_cast<T*>(ResizePages(_values, _bytes, capacity * sizeof(T)));
    _capacity = _bytes / sizeof(T);
  }

  T* _values = nullptr;
  std::size_t _size = 0;
  std::size_t _capacity = 0;
  std::size_t _bytes = 0;  // Of the pages.
};

}  // namespace vlmr
