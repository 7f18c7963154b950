// Maps plain records to and from JSON, with field names as keys.
//
//   struct Level {
//     int Rows = 3;  // A key that is left out keeps its default.
//     std::vector<Color> Colors;
//     VLMR_FIELDS(Rows, Colors)
//     void Validate() const { Require(Rows > 0, "Rows", "at least 1"); }  // Optional.
//   };
//   auto levels = LoadData<std::vector<Level>>("levels/composition.json");  // See data_file.h.
//
// A field is a bool, an integer, a float, a string, an enumeration, a Vec2, Vec2i, Vec3 or Vec4
// ([x, y]), a Rect ([x, y, width, height]), a Color ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), a
// record, or a std::vector, std::array, std::optional or string-keyed std::map of these. Any other
// type joins by declaring its own ReadJson(const Json&, T&, Reading&) and ToJson beside it.
//
// Every reader is handed a Reading (reading.h), which says what becomes of a part that cannot be
// read. FromJson reads strictly (strict_reading.h), refusing the whole value at its first problem.
// A file that a person or a past run wrote is read with a LenientReading (lenient_reading.h), in
// which a part that cannot be read costs only itself.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/storage/json.h"
#include "engine/storage/reading.h"
#include "engine/storage/strict_reading.h"

// Lists a record's stored fields, inherited ones included. It stands in a public section.
#define VLMR_FIELDS(...)                                   \
  static constexpr const char* kFieldNames = #__VA_ARGS__; \
  void VisitFields(auto&& visit) { visit(__VA_ARGS__); }   \
  void VisitFields(auto&& visit) const { visit(__VA_ARGS__); }

// Lets data files spell an enumeration's values by name, and makes any other number a wrong value.
// It stands beside the enumeration, in its namespace: VLMR_ENUM_NAMES(Side, Left, Right)
#define VLMR_ENUM_NAMES(Type, ...)                                        \
  [[maybe_unused]] constexpr auto EnumNamesOf(Type) {                     \
    using enum Type;                                                      \
    return ::vlmr::EnumNames{#__VA_ARGS__, std::to_array({__VA_ARGS__})}; \
  }

namespace vlmr {

// Marks a row whose index means something, such as a level of a table. In a lenient reading a row
// that cannot be read becomes a copy of the nearest readable row before it (after it, for the
// first), so that the rows behind it keep their indices. The row's type says so with
//   static constexpr bool kKeepsItsPlace = true;
template <typename T>
concept KeepsItsPlace = requires { T::kKeepsItsPlace; };

// A row whose check depends on its index in its list, such as a level that is drawn otherwise than
// the rest, is told that index before it is read, with
//   void TakePlace(std::size_t index);
template <typename T>
concept TakesAPlace = requires(T row) { row.TakePlace(std::size_t{}); };

// For a record's Validate: refuses the record unless the condition holds.
void Require(bool condition, std::string_view field, std::string_view expected);

template <typename T>
concept Record = requires { T::kFieldNames; };

template <typename E, std::size_t N>
struct EnumNames {
  const char* names;
  std::array<E, N> values;
};
template <typename E, std::size_t N>
EnumNames(const char*, std::array<E, N>) -> EnumNames<E, N>;

template <typename E>
concept NamedEnum = requires(E value) { EnumNamesOf(value); };

namespace detail {

// Takes the first name off a list such as "Rows, Columns".
std::string_view TakeName(std::string_view& names);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
const Json::Array& ItemsOf(const Json& json, std::optional<std::size_t> count = std::nullopt);
const Json::Object& MembersOf(const Json& json);
// Tells the reading of each key that `names` does not list (none for empty names), once however
// often it stands, and of each other key that stands twice.
void CheckKeys(const Json::Object& members, std::string_view names, Reading& reading);

template <typename T>
concept Sequence = requires(T list) { list.front(); } && !std::convertible_to<T, std::string_view>;

}  // namespace detail

// Empty for a value that VLMR_ENUM_NAMES does not list.
template <NamedEnum E>
std::string_view EnumName(E value) {
  const auto table = EnumNamesOf(value);
  std::string_view names = table.names;
  for (const E candidate : table.values) {
    const std::string_view name = detail::TakeName(names);
    if (candidate == value) return name;
  }
  return {};
}

// Each of these throws a JsonError for a wrong value, and may leave its target half filled.
void ReadJson(const Json& json, bool& value, Reading&);
void ReadJson(const Json& json, float& value, Reading&);
void ReadJson(const Json& json, double& value, Reading&);
void ReadJson(const Json& json, std::string& value, Reading&);
void ReadJson(const Json& json, Vec2& value, Reading&);
void ReadJson(const Json& json, Vec2i& value, Reading&);
void ReadJson(const Json& json, Vec3& value, Reading&);
void ReadJson(const Json& json, Vec4& value, Reading&);
void ReadJson(const Json& json, Rect& value, Reading&);
void ReadJson(const Json& json, Color& value, Reading&);
void ReadJson(const Json& json, Json& value, Reading&);

template <std::integral T>
void ReadJson(const Json& json, T& value, Reading&) {
  using Limits = std::numeric_limits<T>;
  constexpr auto kMax = std::min<std::uint64_t>(Limits::max(), INT64_MAX);
  value = static_cast<T>(detail::ReadInteger(json, Limits::min(), kMax));
}

template <typename E>
  requires std::is_enum_v<E>
void ReadJson(const Json& json, E& value, Reading& reading) {
  if constexpr (NamedEnum<E>) {
    const auto table = EnumNamesOf(E{});
    for (const E candidate : table.values) {
      value = candidate;
      if (json == Json(static_cast<std::int64_t>(candidate))) return;
      if (json == Json(std::string(EnumName(candidate)))) return;
    }
    json.Refuse(std::string("one of ") + table.names);
  } else {
    std::underlying_type_t<E> number{};
    ReadJson(json, number, reading);
    value = static_cast<E>(number);
  }
}

template <typename T>
void ReadJson(const Json& json, std::optional<T>& value, Reading& reading) {
  value.reset();
  if (!json.IsNull()) ReadJson(json, *(value = T{}), reading);
}

template <typename T>
void ReadJson(const Json& json, std::vector<T>& list, Reading& reading) {
  const Json::Array& items = detail::ItemsOf(json);
  const Unread unread = reading.UnreadItem(KeepsItsPlace<T>);
  list.clear();
  list.reserve(items.size());
  std::vector<std::size_t> unreadRows;
  for (std::size_t i = 0; i < items.size(); ++i) {
    T item{};
    if constexpr (TakesAPlace<T>) item.TakePlace(i);
    if (reading.Part(
            i, [&] { ReadJson(items[i], item, reading); }, unread)) {
      list.push_back(std::move(item));
    } else if (unread != Unread::LeftOut) {
      if (unread == Unread::CopiesANeighbour) unreadRows.push_back(list.size());
      list.emplace_back();
    }
  }
  if (unreadRows.empty()) return;
  const auto copy = [&list](std::size_t to, std::size_t from) { list[to] = list[from]; };
  if (!reading.CopyNeighbours(unreadRows, list.size(), copy)) list.clear();
}

template <typename T, std::size_t N>
void ReadJson(const Json& json, std::array<T, N>& list, Reading& reading) {
  const Json::Array& items = detail::ItemsOf(json, N);
  for (std::size_t i = 0; i < N; ++i) {
    try {
      ReadJson(items[i], list[i], reading);  // A list of fixed length is whole or not at all.
    } catch (const JsonError& error) {
      throw error.InItem(i);
    }
  }
}

template <typename T, typename Order>
void ReadJson(const Json& json, std::map<std::string, T, Order>& map, Reading& reading) {
  const Json::Object& members = detail::MembersOf(json);
  const Unread unread = reading.UnreadItem(false);
  map.clear();
  const Json::Keys keys(members);
  for (std::size_t index = 0; index < members.size(); ++index) {
    const Json::Member& member = members[index];
    if (keys.IsRepeat(index)) {
      reading.DoubledKey(member.key, members[keys.FirstOf(index)].value, member.value);
      continue;
    }
    T value{};
    if (reading.Part(
            member.key, [&] { ReadJson(member.value, value, reading); }, unread)) {
      map.emplace(member.key, std::move(value));
    } else if (unread == Unread::TakesItsDefault) {
      map.emplace(member.key, T{});
    }
  }
}

// Copies the stored fields, those of VLMR_FIELDS, whose place in that list passes the test.
template <Record T>
void CopyFields(const T& from, T& to, auto&& passes) {
  std::size_t index = 0;
  to.VisitFields([&](auto&... target) {
    from.VisitFields(
        [&](const auto&... source) { ((passes(index++) ? void(target = source) : void()), ...); });
  });
}

template <Record T>
void CopyFields(const T& from, T& to) {
  CopyFields(from, to, [](std::size_t) { return true; });
}

namespace detail {

template <Record T>
void ResetField(T& record, std::size_t field) {
  CopyFields(T{}, record, [field](std::size_t index) { return index == field; });
}

}  // namespace detail

template <Record T>
void ReadJson(const Json& json, T& record, Reading& reading) {
  const Json::Object& members = detail::MembersOf(json);
  detail::CheckKeys(members, reading.Unknown() == UnknownKeys::Refuse ? T::kFieldNames : "",
                    reading);
  std::string_view names = T::kFieldNames;
  std::size_t index = 0;
  const auto read = [&](auto& field) {
    const std::string_view key = detail::TakeName(names);
    const std::size_t place = index++;
    const Json* found = json.Find(key);
    const auto readField = [&] { ReadJson(*found, field, reading); };
    if (found && !reading.Part(key, readField, Unread::KeepsItsDefault)) {
      detail::ResetField(record, place);
    }
  };
  record.VisitFields([&](auto&... fields) { (read(fields), ...); });
  if constexpr (requires { record.Validate(); }) {
    reading.Check(
        json, T::kFieldNames, [&] { record.Validate(); },
        [&](std::size_t field) { detail::ResetField(record, field); });
  }
}

// Read strictly: the first problem throws.
template <typename T>
T FromJson(const Json& json, UnknownKeys unknown = UnknownKeys::Refuse) {
  StrictReading reading(unknown);
  T value{};
  ReadJson(json, value, reading);
  return value;
}

template <typename T>
T FromJson(const Json& json, Reading& reading) {
  T value{};
  ReadJson(json, value, reading);
  return value;
}

Json ToJson(Vec2 value);
Json ToJson(Vec2i value);
Json ToJson(Vec3 value);
Json ToJson(Vec4 value);
Json ToJson(Rect value);
Json ToJson(Color value);

// Enumerations are written as integers.
template <typename T>
Json ToJson(const T& value) {
  if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, Json>) {
    return Json(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return Json(static_cast<std::int64_t>(value));
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return Json(std::string(value));
  } else if constexpr (Record<T>) {
    Json::Object members;
    std::string_view names = T::kFieldNames;
    value.VisitFields([&](const auto&... fields) {
      (members.push_back({std::string(detail::TakeName(names)), ToJson(fields)}), ...);
    });
    return Json(std::move(members));
  } else if constexpr (detail::Sequence<T>) {
    Json::Array items;
    for (const typename T::value_type& item : value) items.push_back(ToJson(item));
    return Json(std::move(items));
  } else if constexpr (requires { typename T::mapped_type; }) {
    Json::Object members;
    for (const auto& [key, item] : value) members.push_back({key, ToJson(item)});
    return Json(std::move(members));
  } else {
    static_assert(
        requires { value.has_value(); }, "This type needs VLMR_FIELDS or a ToJson");
    return value ? ToJson(*value) : Json();
  }
}

}  // namespace vlmr
