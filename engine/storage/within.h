// A number of a data file, declared with the range in which the game works:
//
//   Within<int, "1..2000"> MinNrOfLeaves = 50;
//   Within<float, "0.01..10"> BranchLength = 1;
//   Within<Vec2, "1..179"> StartTrunkMinMaxAngle{80, 100};  // Each component.
//
// A value outside its range is refused as it is read, "expected a number from 1 to 2000, found
// 2000000000", so that in a data file the field keeps its default (lenient_reading.h). Elsewhere
// the field is its number: it converts to it, and a vector's components are its own.
//
// A range is given as two decimal numbers, the least and the greatest that the game takes, both
// taken. A range that depends on another field (lanes on the size of the grid) is checked by the
// record's Validate instead.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/storage/record.h"

namespace vlmr {

// The text of a range, "1..2000", as a template argument.
template <std::size_t N>
struct RangeText {
  char text[N]{};

  consteval RangeText(const char (&given)[N]) { std::copy_n(given, N, text); }
  constexpr std::string_view View() const { return {text, N - 1}; }
};

namespace detail {

struct Bounds {
  double least = 0;
  double most = 0;
  bool whole = true;  // Whether both are whole numbers.
};

// Read while the code is compiled: an error stops the build: a range that cannot be read is a
// mistake in the code.
constexpr double ReadDecimal(std::string_view text, bool& whole) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty()) throw "a range's bound is empty";
  // The digits as one whole number, then divided by as many tens as stood behind the point, so
  // that the bound is the double nearest to what is written.
  double digits = 0;
  double tens = 1;
  bool point = false;
  for (const char digit : text) {
    if (digit == '.' && !point) {
      point = true;
      continue;
    }
    if (digit < '0' || digit > '9') throw "a range's bound holds what is not a digit";
    digits = digits * 10 + (digit - '0');
    if (point) {
      tens *= 10;
      whole &= digit == '0';
    }
  }
  return (negative ? -digits : digits) / tens;
}

constexpr Bounds ReadRange(std::string_view text) {
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) throw "a range is written least..most";
  Bounds bounds;
  bounds.least = ReadDecimal(text.substr(0, dots), bounds.whole);
  bounds.most = ReadDecimal(text.substr(dots + 2), bounds.whole);
  if (bounds.least > bounds.most) throw "a range's least is greater than its most";
  return bounds;
}

template <typename T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

template <typename T>
struct ComponentOf {
  using Type = T;
};
template <typename T>
  requires std::is_class_v<T>
struct ComponentOf<T> {
  using Type = typename T::value_type;
};

// What a Within holds: a number, or a vector whose components are numbers.
template <typename T>
class WithinValue {
 public:
  constexpr WithinValue() = default;
  constexpr WithinValue(T value) : _value(value) {}  // NOLINT: it is the number.
  constexpr operator T() const { return _value; }    // NOLINT: likewise.

  constexpr WithinValue& operator+=(T step) { return _value += step, *this; }
  constexpr WithinValue& operator-=(T step) { return _value -= step, *this; }
  constexpr WithinValue& operator*=(T factor) { return _value *= factor, *this; }
  constexpr WithinValue& operator++() { return ++_value, *this; }
  constexpr WithinValue& operator--() { return --_value, *this; }

  // With a vector of its own type, whose operators would not convert it.
  template <glm::length_t L, glm::qualifier Q>
  friend constexpr glm::vec<L, T, Q> operator*(const glm::vec<L, T, Q>& vector,
                                               const WithinValue& scalar) {
    return vector * scalar._value;
  }
  template <glm::length_t L, glm::qualifier Q>
  friend constexpr glm::vec<L, T, Q> operator*(const WithinValue& scalar,
                                               const glm::vec<L, T, Q>& vector) {
    return scalar._value * vector;
  }
  template <glm::length_t L, glm::qualifier Q>
  friend constexpr glm::vec<L, T, Q> operator/(const glm::vec<L, T, Q>& vector,
                                               const WithinValue& scalar) {
    return vector / scalar._value;
  }
  template <glm::length_t L, glm::qualifier Q>
  friend constexpr glm::vec<L, T, Q> operator+(const glm::vec<L, T, Q>& vector,
                                               const WithinValue& scalar) {
    return vector + scalar._value;
  }
  template <glm::length_t L, glm::qualifier Q>
  friend constexpr glm::vec<L, T, Q> operator-(const glm::vec<L, T, Q>& vector,
                                               const WithinValue& scalar) {
    return vector - scalar._value;
  }

 protected:
  static constexpr int Length() { return 1; }
  constexpr T At(int) const { return _value; }

 private:
  T _value{};
};

template <typename T>
  requires std::is_class_v<T>
class WithinValue<T> : public T {
 public:
  using T::T;
  constexpr WithinValue() = default;
  constexpr WithinValue(const T& value) : T(value) {}  // NOLINT: it is the vector.

 protected:
  static constexpr int Length() { return T::length(); }
  constexpr auto At(int index) const { return (*this)[index]; }
};

}  // namespace detail

template <typename T, RangeText Range>
class Within : public detail::WithinValue<T> {
  static constexpr detail::Bounds kBounds = detail::ReadRange(Range.View());
  using Part = typename detail::ComponentOf<T>::Type;
  static_assert(detail::Number<Part>, "A range is for a number or a vector of numbers");
  static_assert(!std::is_integral_v<Part> || kBounds.whole,
                "A whole number's range is given in whole numbers");
  static_assert(kBounds.least >= static_cast<double>(std::numeric_limits<Part>::lowest()) &&
                    kBounds.most <= static_cast<double>(std::numeric_limits<Part>::max()),
                "A range lies within what its type holds");

 public:
  using detail::WithinValue<T>::WithinValue;
  using Value = T;

  // "1..2000"
  static constexpr std::string_view kRange = Range.View();
  // For code that must agree with the range, such as a bound that a save is read with.
  static constexpr Part kLeast = static_cast<Part>(kBounds.least);
  static constexpr Part kMost = static_cast<Part>(kBounds.most);

  // Whether each component lies within the range.
  static constexpr bool Holds(const T& value) {
    const Within within(value);
    for (int i = 0; i < Within::Length(); ++i) {
      // In the component's own type, in which the bounds were read.
      const auto component = within.At(i);
      if (!(component >= kLeast && component <= kMost)) return false;
    }
    return true;
  }

  // "a number from 1 to 2000", "numbers from 1 to 179"
  static std::string Expected() {
    const std::string_view most = kRange.substr(kRange.find("..") + 2);
    const std::string_view least = kRange.substr(0, kRange.find(".."));
    return fmt::format("{} from {} to {}", Within::Length() == 1 ? "a number" : "numbers", least,
                       most);
  }
};

namespace detail {
template <typename T>
struct IsWithin : std::false_type {};
template <typename T, RangeText Range>
struct IsWithin<Within<T, Range>> : std::true_type {};
}  // namespace detail

template <typename T>
concept WithinRange = detail::IsWithin<T>::value;

template <typename T, RangeText Range>
void ReadJson(const Json& json, Within<T, Range>& field, Reading& reading) {
  T value = field;
  ReadJson(json, value, reading);
  if (Within<T, Range>::Holds(value)) {
    field = value;
  } else if constexpr (std::is_class_v<T>) {
    // What a list holds, which Refuse would only count.
    throw JsonError(
        "", fmt::format("expected {}, found {}", Within<T, Range>::Expected(), json.Dump()));
  } else {
    json.Refuse(Within<T, Range>::Expected());
  }
}

template <typename T, RangeText Range>
Json ToJson(const Within<T, Range>& field) {
  return ToJson(static_cast<T>(field));
}

}  // namespace vlmr

template <typename T, vlmr::RangeText Range>
  requires std::is_arithmetic_v<T>
struct fmt::formatter<vlmr::Within<T, Range>> : fmt::formatter<T> {
  auto format(const vlmr::Within<T, Range>& field, fmt::format_context& context) const {
    return fmt::formatter<T>::format(static_cast<T>(field), context);
  }
};
