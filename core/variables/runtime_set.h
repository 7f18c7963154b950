// A shared, ordered list that holds no item twice.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/data_asset.h"

namespace vlmr {

template <typename T>
class RuntimeSet : public DataAsset {
 public:
  int Count() const { return static_cast<int>(items.size()); }
  // Throws std::out_of_range for a bad index, also for a negative one, which becomes a huge
  // unsigned number.
  const T& operator[](int index) const { return items.at(index); }

  // Searches the whole list with ==. An item already present keeps its place.
  void Add(T thing) {
    if (std::ranges::find(items, thing) == items.end()) items.push_back(std::move(thing));
  }
  // Later items move down by one, so a loop by index that removes as it goes would skip the next
  // item. An absent item is ignored.
  void Remove(const T& thing) {
    if (auto found = std::ranges::find(items, thing); found != items.end()) items.erase(found);
  }

  std::vector<T> items;
};

}  // namespace vlmr
