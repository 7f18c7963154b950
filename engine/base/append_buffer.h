// A growing array of plain values that is filled again every frame, such as the vertices of a
// picture. Appending costs a few instructions: the room is not set before it is written, and the
// memory is kept when the buffer is cleared. A large buffer grows without its values being copied,
// as the system moves its pages to a larger place instead: a frame that draws tens of megabytes
// more than any before it would otherwise spend milliseconds copying them.
//
//   buffer.Clear();
//   std::ranges::copy(corners, buffer.Extend(4).begin());
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

namespace vlmr {

template <typename T>
  requires std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T> &&
           (alignof(T) <= alignof(std::max_align_t))
class AppendBuffer {
 public:
  AppendBuffer() = default;
  AppendBuffer(const AppendBuffer&) = delete;
  AppendBuffer& operator=(const AppendBuffer&) = delete;

  // Room for so many values at the end, to be written before they are read.
  std::span<T> Extend(std::size_t count) {
    if (_size + count > _capacity) [[unlikely]]
      Reserve(std::max(2 * _capacity, _size + count));
    T* room = _values.get() + _size;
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
  const T* Data() const { return _values.get(); }
  operator std::span<const T>() const { return {Data(), _size}; }  // NOLINT: a view of it

 private:
  struct Free {
    void operator()(T* values) const { std::free(values); }
  };

  void Reserve(std::size_t capacity) {
    void* values = std::realloc(_values.get(), capacity * sizeof(T));
    if (values == nullptr) throw std::bad_alloc();
    static_cast<void>(_values.release());
    _values.reset(static_cast<T*>(values));
    _capacity = capacity;
  }

  std::unique_ptr<T, Free> _values;
  std::size_t _size = 0;
  std::size_t _capacity = 0;
};

}  // namespace vlmr
