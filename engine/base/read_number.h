// Numbers in text, read the same way in every locale.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace vlmr {

// Only when the whole text is one finite number that a T can hold. An integer may be given a base.
template <typename T>
std::optional<T> ReadNumber(std::string_view text, auto... base) {
  T number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace vlmr
