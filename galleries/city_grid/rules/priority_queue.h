// A min-heap of items that know their own place in it, so that one whose key has changed can be
// moved without a search. Equal items never pass each other.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vlmr::DarIrovUved {

template <typename T>
concept IIndexedObject = requires(T item) { item.Index = -1; };

// The items stay where they are; the queue only points at them.
template <IIndexedObject T, typename Less = std::less<T>>
class PriorityQueue {
 public:
  int Count() const { return static_cast<int>(_heap.size()); }
  T* Peek() const { return _heap.empty() ? nullptr : _heap.front(); }
  void Clear() { _heap.clear(); }

  // Answers the position where the item came to rest.
  int Push(T& item) {
    item.Index = Count();
    _heap.push_back(&item);
    return SiftUp(item.Index);
  }

  // An empty queue throws.
  T& Pop() {
    T& smallest = *_heap.at(0);
    Swap(0, Count() - 1);
    _heap.pop_back();
    smallest.Index = -1;
    SiftDown(0);
    return smallest;
  }

  void Update(T& item) { SiftDown(SiftUp(item.Index)); }

 private:
  bool IsLess(int i, int j) const { return Less{}(*_heap[i], *_heap[j]); }

  void Swap(int i, int j) {
    std::swap(_heap[i], _heap[j]);
    _heap[i]->Index = i;
    _heap[j]->Index = j;
  }

  int SiftUp(int position) {
    while (position > 0 && IsLess(position, (position - 1) / 2)) {
      Swap(position, (position - 1) / 2);
      position = (position - 1) / 2;
    }
    return position;
  }

  void SiftDown(int position) {
    while (true) {
      int least = position;
      for (const int child : {2 * position + 1, 2 * position + 2}) {
        if (child < Count() && IsLess(child, least)) least = child;
      }
      if (least == position) return;
      Swap(position, least);
      position = least;
    }
  }

  std::vector<T*> _heap;
};

}  // namespace vlmr::DarIrovUved
