// Stepping through an enumeration, and sets of flags.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/storage/record.h"

namespace vlmr {

// For enumerations whose values VLMR_ENUM_NAMES lists.
namespace EnumExtensions {

// Ordered by unsigned value.
template <NamedEnum E>
std::vector<E> GetValues(E any = {}) {
  const auto declared = EnumNamesOf(any).values;
  std::vector<E> values(declared.begin(), declared.end());
  std::ranges::sort(values, {},
                    [](E value) { return static_cast<std::make_unsigned_t<E>>(value); });
  return values;
}

// These stop at the ends, and leave an undeclared value as it is.
template <NamedEnum E>
E Next(E value) {
  const std::vector<E> values = GetValues(value);
  const auto found = std::ranges::find(values, value);
  return values.end() - found > 1 ? found[1] : value;
}

template <NamedEnum E>
E Previous(E value) {
  const std::vector<E> values = GetValues(value);
  const auto found = std::ranges::find(values, value);
  return found != values.begin() && found != values.end() ? found[-1] : value;
}

}  // namespace EnumExtensions

// For integers and enumerations alike.
namespace FlagStateHelpers {

constexpr std::uint64_t Bits(auto flags) { return static_cast<std::uint64_t>(flags); }

template <typename T>
constexpr void SetState(T& state, auto flags) {
  state = static_cast<T>(Bits(state) | Bits(flags));
}

template <typename T>
constexpr void UnsetState(T& state, auto flags) {
  state = static_cast<T>(Bits(state) & ~Bits(flags));
}

// Whether any of the flags is set.
constexpr bool IsState(auto state, auto flags) { return (Bits(state) & Bits(flags)) != 0; }
constexpr bool IsNotState(auto state, auto flags) { return !IsState(state, flags); }

}  // namespace FlagStateHelpers
}  // namespace vlmr
