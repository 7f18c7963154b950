// Random picks from lists, and other small jobs on them. Levels are rebuilt from their seeds, so
// the number and order of each function's draws may never change.
//
//   const Color color = ListExtensions::GetRandomValue(random, colors);
#pragma once

#include <algorithm>
#include <numeric>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/helpers/hv_random.h"
#include "engine/base/color.h"
#include "engine/base/log.h"

namespace vlmr::ListExtensions {

inline constexpr int kMaxTries = 100;

// What an empty list gives: none, zero, or a colour that is zero in all four channels.
template <typename T>
T DefaultValue() {
  if constexpr (std::is_same_v<T, Color>) {
    return kClear;
  } else {
    return T{};
  }
}

template <typename List, typename T>
bool Contains(const List& list, const T& item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// -1 when the item is absent.
template <typename List, typename T>
int IndexOf(const List& list, const T& item) {
  const auto found = std::find(std::begin(list), std::end(list), item);
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

// Removes the item at an index and gives it.
template <typename T>
T TakeAt(std::vector<T>& list, int index) {
  T item = std::move(list.at(index));
  list.erase(list.begin() + index);
  return item;
}

// One draw, or none from an empty list.
template <typename T>
std::optional<T> TryGetRandomValue(Random& random, const std::vector<T>& list) {
  if (list.empty()) return std::nullopt;
  return HVRandom::FromList(random, list);
}

template <typename T>
T GetRandomValue(Random& random, const std::vector<T>& list) {
  return TryGetRandomValue(random, list).value_or(DefaultValue<T>());
}

// One draw. An empty list logs an error and throws.
template <typename T>
T GetRandomValueAndRemove(Random& random, std::vector<T>& list) {
  if (list.empty()) {
    LogError("[GetRandomValueAndDelete] No more values to get from list because list is empty!");
  }
  return TakeAt(list, HVRandom::IndexIn(random, list));
}

// One draw among the distinct items that are not ignored. Throws when there is none.
template <typename T>
T GetRandomValueExcept(Random& random, const std::vector<T>& list,
                       const std::vector<T>& ignoreList) {
  std::vector<T> allowed;
  for (const T& item : list) {
    if (!Contains(ignoreList, item) && !Contains(allowed, item)) allowed.push_back(item);
  }
  return HVRandom::FromList(random, allowed);
}

// Draws until it meets an item that is not ignored, kMaxTries times at most.
template <typename T>
std::optional<int> TryGetRandomIndexExcept(Random& random, const std::vector<T>& list,
                                           const std::vector<T>& ignoreList) {
  for (int tries = 0; tries < kMaxTries && !list.empty(); ++tries) {
    const int index = HVRandom::IndexIn(random, list);
    if (!Contains(ignoreList, list[index])) return index;
  }
  return std::nullopt;
}

template <typename T>
std::optional<T> TryGetRandomValueExcept(Random& random, const std::vector<T>& list,
                                         const std::vector<T>& ignoreList) {
  const std::optional<int> index = TryGetRandomIndexExcept(random, list, ignoreList);
  return index ? std::optional<T>(list[*index]) : std::nullopt;
}

template <typename T>
std::optional<T> TryGetRandomValueExceptAndRemove(Random& random, std::vector<T>& list,
                                                  const std::vector<T>& ignoreList) {
  const std::optional<int> index = TryGetRandomIndexExcept(random, list, ignoreList);
  return index ? std::optional<T>(TakeAt(list, *index)) : std::nullopt;
}

// One draw for each value, without repetition. A list that is too short logs an error and gives
// nothing, without a draw.
template <typename T>
std::vector<T> GetRandomValues(Random& random, std::vector<T> list, int nrOfValues) {
  std::vector<T> picked;
  if (list.empty()) {
    LogError("[GetRandomValues] No more values to get from list because list is empty!");
  } else if (std::ssize(list) < nrOfValues) {
    LogError("[GetRandomValues] Requesting {} value from a list that only has {}!", nrOfValues,
             list.size());
  } else {
    for (int i = 0; i < nrOfValues; ++i) picked.push_back(GetRandomValueAndRemove(random, list));
  }
  return picked;
}

template <typename T>
T LastElement(const std::vector<T>& list) {
  return list.empty() ? DefaultValue<T>() : list.back();
}

// For a list of pointers or handles.
template <typename T>
void RemoveNullElements(std::vector<T>& list) {
  std::erase_if(list, [](const T& item) { return !item; });
}

// For a list of owning pointers to what has a Clone of its own.
template <typename T>
std::vector<T> Clone(const std::vector<T>& list) {
  std::vector<T> clones;
  for (const T& item : list) clones.push_back(item->Clone());
  return clones;
}

// For a list of handles or pointers to objects, or to components, whose objects go.
template <typename T>
void DestroyObjectsAndClear(std::vector<T>& list) {
  for (const T& item : list) {
    if (!item) continue;
    if constexpr (requires { item->Object(); }) {
      item->Object().Destroy();
    } else {
      item->Destroy();
    }
  }
  list.clear();
}

// Replaces the items by consecutive numbers.
inline void InitiateWithRange(std::vector<int>& list, int first, int count) {
  list.resize(count);
  std::iota(list.begin(), list.end(), first);
}

// Replaces the items by as many copies as the list has room reserved for.
template <typename T>
std::vector<T>& Fill(std::vector<T>& list, T value) {
  list.assign(list.capacity(), value);
  return list;
}

}  // namespace vlmr::ListExtensions
